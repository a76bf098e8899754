#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class World;

// The widget trees of a world as the outside sees them: objects found by a path of names from a
// root ("PopupCanvas/LifePopup/CloseButton", inactive objects included), their state, and a JSON
// dump of every canvas tree.
class WidgetTree final {
public:
    static GameObject* Find(const World& world, std::string_view path);
    static std::string PathOf(const GameObject& object);
    // {"name", "active", "activeInHierarchy"} plus what the widget has: "text", "interactable",
    // "isOn", "value", "alpha", "children".
    static nlohmann::json State(const GameObject& object, bool withChildren);
    static nlohmann::json Dump(const World& world);
    // Root objects that widgets may hang from, in a stable order.
    static std::vector<GameObject*> Roots(const World& world);
};

}  // namespace engine
