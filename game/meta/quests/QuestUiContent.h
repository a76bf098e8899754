#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace quendle {

class DestroyBricksQuestUI;
class GoldBarUI;
class LifeBarUI;
class PopupController;
class ReachLevelQuestUI;

// The scene data of the menu's gold and quest widgets: the chest popup's template (named on its
// popup controller field), the flying coin and brick icons, and the widgets themselves.
class QuestUiContent final {
public:
    static constexpr const char* QuestRewardTemplate = "QuestRewardPopup";
    static constexpr const char* CollectGoldItemTemplate = "CollectGoldItem";
    static constexpr const char* CollectQuestBrickItemTemplate = "CollectQuestBrickItem";

    // Each template unless one of its name is there.
    static void AddTemplates(PopupController& popups);
    // Each anchored at the top of `parent`, `position` from its anchor.
    static GoldBarUI& BuildGoldBar(engine::World& world, engine::GameObject& parent,
                                   engine::Vector2 position);
    static ReachLevelQuestUI& BuildReachLevelQuest(engine::World& world, engine::GameObject& parent,
                                                   engine::Vector2 position, GoldBarUI& gold,
                                                   LifeBarUI& lives);
    static DestroyBricksQuestUI& BuildDestroyBricksQuest(engine::World& world, engine::GameObject& parent,
                                                         engine::Vector2 position, GoldBarUI& gold,
                                                         LifeBarUI& lives);
};

}  // namespace quendle
