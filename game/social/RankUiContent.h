#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
class World;
}  // namespace engine

namespace quendle {

class RankButton;

// The arena widgets made in code: the arena information popup with its element, and the badge
// button that opens it.
class RankUiContent final {
public:
    static constexpr const char* InfoElementTemplate = "RankInfoElement";

    // The popup's and the element's templates, once.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
    static RankButton& BuildRankButton(engine::World& world, engine::GameObject& parent);
};

}  // namespace quendle
