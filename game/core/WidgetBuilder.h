#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/sprite/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class TemplateRegistry;
class Text;
class World;
}  // namespace engine

namespace quendle {

// The scene data of the game's screens made in code: widgets anchored at a point of their
// parent, labels, panels and buttons with a caption.
class WidgetBuilder final {
public:
    // The colours every popup shares: its card and its close button.
    static engine::Color PanelColor() { return engine::Color::FromBytes(33, 38, 77, 255); }
    static engine::Color CloseColor() { return engine::Color::FromBytes(220, 80, 80, 255); }

    // A widget whose anchor and pivot are both `anchor` (fractions of the parent), `size` large
    // and `position` away from the anchor.
    static engine::RectTransform& Widget(engine::World& world, std::string name, engine::GameObject& parent,
                                         engine::Vector2 anchor, engine::Vector2 size,
                                         engine::Vector2 position = {});
    // A widget covering its parent.
    static engine::RectTransform& Stretched(engine::World& world, std::string name,
                                            engine::GameObject& parent);
    // A centred text covering its parent, not hit by the pointer.
    static engine::Text& Label(engine::World& world, engine::GameObject& parent, std::string text, float size,
                               engine::Color color = engine::Color::White());
    static engine::Image& Panel(engine::World& world, std::string name, engine::GameObject& parent,
                                engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                engine::Color color);
    // An image with a button and a caption; the caption is the child "Label".
    static engine::Button& Button(engine::World& world, std::string name, engine::GameObject& parent,
                                  engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                  std::string caption, engine::Color color, float captionSize = 56.0f);
    // A popup template's root covering its parent, with the group its fades use, and its centred
    // card "Body" of `size` with a header at its top; the card is returned.
    static engine::GameObject& PopupCard(engine::GameObject& root, engine::Vector2 size, engine::Color color,
                                         std::string header);
    // Registers the template unless one of its name is there.
    static void RegisterTemplate(engine::TemplateRegistry& templates, const char* name,
                                 std::function<void(engine::GameObject&)> builder);
};

}  // namespace quendle
