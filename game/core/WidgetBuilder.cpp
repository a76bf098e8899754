/*
 * Builds UI objects by stacking small steps: a panel is a placed widget with an image, a button is
 * a panel with a label and a button component, and a popup card is a centred panel with a header
 * under a prepared root. The building methods attach what they create below a given object and
 * return the part a caller goes on with. Registering a template stands apart and only stores a
 * builder under its name.
 */
#include "game/core/WidgetBuilder.h"

#include <utility>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quendle {

engine::RectTransform& WidgetBuilder::Widget(engine::World& world, std::string name,
                                             engine::GameObject& parent, engine::Vector2 anchor,
                                             engine::Vector2 size, engine::Vector2 position) {
    auto& rect = world.CreateObject(std::move(name), &parent).AddComponent<engine::RectTransform>();
    // With both anchors at one point the size delta is the size itself, whatever the parent
    // measures.
    rect.SetAnchors(anchor, anchor);
    // The pivot at the anchor lets a widget at {0.5, 1} hang from its parent's top edge, where a
    // position of {0, -35} leaves a gap of 35.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& WidgetBuilder::Stretched(engine::World& world, std::string name,
                                                engine::GameObject& parent) {
    auto& rect = world.CreateObject(std::move(name), &parent).AddComponent<engine::RectTransform>();
    rect.StretchToParent();
    return rect;
}

engine::Text& WidgetBuilder::Label(engine::World& world, engine::GameObject& parent, std::string text,
                                   float size, engine::Color color) {
    auto& label = Stretched(world, "Label", parent).GetGameObject().AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    // The label covers its parent, so as a raycast target it would lie in front of a button's
    // image.
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& WidgetBuilder::Panel(engine::World& world, std::string name, engine::GameObject& parent,
                                    engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                    engine::Color color) {
    auto& image = Widget(world, std::move(name), parent, anchor, size, position)
                      .GetGameObject()
                      .AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Button& WidgetBuilder::Button(engine::World& world, std::string name, engine::GameObject& parent,
                                      engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                      std::string caption, engine::Color color, float captionSize) {
    engine::Image& image = Panel(world, std::move(name), parent, anchor, size, position, color);
    Label(world, image.GetGameObject(), std::move(caption), captionSize, engine::Color::Black());
    return image.GetGameObject().AddComponent<engine::Button>();
}

engine::GameObject& WidgetBuilder::PopupCard(engine::GameObject& root, engine::Vector2 size,
                                             engine::Color color, std::string header) {
    // Taken from the root, because a template builder is handed nothing but that object.
    engine::World& world = root.GetWorld();
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::CanvasGroup>();
    engine::GameObject& card = Panel(world, "Body", root, {0.5f, 0.5f}, size, {}, color).GetGameObject();
    engine::RectTransform& title =
        Widget(world, "Header", card, {0.5f, 1.0f}, {800.0f, 240.0f}, {0.0f, -35.0f});
    Label(world, title.GetGameObject(), std::move(header), 90.0f);
    return card;
}

void WidgetBuilder::RegisterTemplate(engine::TemplateRegistry& templates, const char* name,
                                     std::function<void(engine::GameObject&)> builder) {
    // The first builder under a name stays; a later one is dropped without a message, so
    // registering again has no effect.
    if (!templates.Contains(name)) {
        templates.Register(name, std::move(builder));
    }
}

}  // namespace quendle
