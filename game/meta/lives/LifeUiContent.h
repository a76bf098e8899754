#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class TemplateRegistry;
class World;
}  // namespace engine

namespace quendle {

class LifeBarUI;

// The scene data of the lives screens: the life popup's template, the two flying icons of the
// lives bar and the bar itself.
class LifeUiContent final {
public:
    static constexpr const char* CollectLifeItemTemplate = "CollectLifeItem";
    static constexpr const char* CollectInfiniteLifeItemTemplate = "CollectInfiniteLifeItem";
    static constexpr engine::Vector2 BarSize{300.0f, 110.0f};

    // Each template unless one of its name is there.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
    // The bar anchored at the top left of `parent`, `position` from that corner.
    static LifeBarUI& BuildLifeBar(engine::World& world, engine::GameObject& parent,
                                   engine::Vector2 position);
};

}  // namespace quendle
