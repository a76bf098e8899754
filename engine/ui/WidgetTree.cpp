/*
 * Gives access to a world's widgets by name path or as JSON. Roots supplies the starting objects
 * for both Find and Dump: Find hands the rest of the path to a matching root's transform, while
 * Dump runs State recursively over the living roots that hold a canvas. Nothing is kept between
 * calls, so each one walks the world as it is at that moment.
 */
#include "engine/ui/WidgetTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<GameObject*> WidgetTree::Roots(const World& world) {
    std::vector<GameObject*> roots = world.RootObjects(world.ActiveScene());
    for (GameObject* kept : world.RootObjects(world.DontDestroyOnLoadScene())) {
        roots.push_back(kept);
    }
    // A canvas outside both scenes above still brings in its root. The search keeps a root from
    // being added again when several canvases share it or a scene already listed it.
    for (const Canvas* canvas : world.FindObjectsOfType<Canvas>(true)) {
        GameObject* root = &canvas->GetTransform().Root().GetGameObject();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    return roots;
}

// Leading slashes are dropped, so "/Canvas/Panel" equals "Canvas/Panel", and "Canvas/" gives the
// root itself. An empty path gives null.
GameObject* WidgetTree::Find(const World& world, std::string_view path) {
    while (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (rootName.empty()) {
        return nullptr;
    }
    for (GameObject* root : Roots(world)) {
        if (!root->IsAlive() || root->Name() != rootName) {
            continue;
        }
        if (rest.empty()) {
            return root;
        }
        // Roots may share a name, so one that lacks the rest of the path doesn't end the search;
        // the next root of that name is tried.
        if (Transform* found = root->GetTransform().Find(rest)) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}

// Walks up the parents, putting each name in front. Names needn't be unique, so Find on the result
// may return a different object with the same path.
std::string WidgetTree::PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

nlohmann::json WidgetTree::State(const GameObject& object, bool withChildren) {
    nlohmann::json state = nlohmann::json::object();
    state["name"] = object.Name();
    state["active"] = object.ActiveSelf();
    state["activeInHierarchy"] = object.ActiveInHierarchy();
    // Both components would write the same key; the input field wins when an object has both.
    if (const InputField* field = object.GetComponent<InputField>()) {
        state["text"] = field->GetText();
    } else if (const Text* text = object.GetComponent<Text>()) {
        state["text"] = text->GetText();
    }
    if (const Selectable* selectable = object.GetComponent<Selectable>()) {
        state["interactable"] = selectable->IsInteractable();
    }
    if (const Toggle* toggle = object.GetComponent<Toggle>()) {
        state["isOn"] = toggle->IsOn();
    }
    if (const Slider* slider = object.GetComponent<Slider>()) {
        state["value"] = slider->Value();
    }
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>()) {
        // Two numbers in braces become a JSON array, horizontal first.
        state["normalizedPosition"] = {scroll->HorizontalNormalizedPosition(),
                                       scroll->VerticalNormalizedPosition()};
    }
    if (const Image* image = object.GetComponent<Image>();
        image != nullptr && image->GetType() == Image::Type::Filled) {
        state["fillAmount"] = image->FillAmount();
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        state["alpha"] = group->Alpha();
    }
    // A childless object has no "children" key, while one whose children are all dead gets an
    // empty array.
    if (withChildren && object.GetTransform().ChildCount() > 0) {
        nlohmann::json children = nlohmann::json::array();
        for (const Transform* child : object.GetTransform().Children()) {
            if (child->GetGameObject().IsAlive()) {
                children.push_back(State(child->GetGameObject(), true));
            }
        }
        state["children"] = std::move(children);
    }
    return state;
}

nlohmann::json WidgetTree::Dump(const World& world) {
    nlohmann::json trees = nlohmann::json::array();
    for (const GameObject* root : Roots(world)) {
        // The canvas may sit anywhere below the root; the dump still starts at the root, so paths
        // read from it work with Find.
        if (root->IsAlive() && root->GetComponentInChildren<Canvas>(true) != nullptr) {
            trees.push_back(State(*root, true));
        }
    }
    return trees;
}

}  // namespace engine
