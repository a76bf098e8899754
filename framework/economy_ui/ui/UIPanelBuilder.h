#pragma once

#include <optional>
#include <vector>

#include "framework/content/NorvoContentItem.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace norvo {

class IGameModManager;
class IUISettings;
class UINavigationTarget;

// Builds one screen panel per UI panel item under a parent: the position's template, the item's
// layout, the show and hide anchors of its position, its content templates; each starts hidden.
// An item without a panel detail, a position without a template or a content item without a
// template detail is logged and left out.
struct UIPanelBuilder {
    // The settings' panel items when `filteredPanels` is none.
    static std::vector<UINavigationTarget*> BuildUIPanels(
        IUISettings& settings, const IGameModManager& modManager, engine::Transform& parent,
        const std::optional<ContentItemList>& filteredPanels);
    static void CreateUIPanel(const ContentItemRef& panelItem, const IGameModManager& modManager,
                              IUISettings& settings, engine::Transform& parent,
                              std::vector<UINavigationTarget*>& targets);
    static void SetupPanelLayoutSettings(const NorvoContentItem& panelItem,
                                         engine::HorizontalOrVerticalLayoutGroup* layoutGroup,
                                         bool isHorizontal);
    static void SetupPanelNavigationTargetSettings(const NorvoContentItem& panelItem,
                                                   UINavigationTarget& target);
    static void SetupPanelCommonSettings(const NorvoContentItem& panelItem, const IGameModManager& modManager,
                                         engine::GameObject& panelObject);
};

}  // namespace norvo
