/*
 * Turns panel content items into live, hidden panels and returns their navigation targets for the
 * caller to switch. For each item the position picks a template, which is instantiated under the
 * parent; then layout, navigation anchors, hiding and contents follow in that order. The order
 * matters, because the navigation step reads the anchors the layout step wrote, and hiding uses
 * the anchors and flags the navigation step stored. A failed item is logged and does not stop the
 * ones after it.
 */
#include "framework/economy_ui/ui/UIPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/core/IGameModManager.h"
#include "framework/core/IUIManager.h"
#include "framework/economy_ui/ui/UINavigationTarget.h"
#include "framework/economy_ui/ui/UIPanelInfo.h"

namespace norvo {

using PanelType = UIPanelDetail::UIPanelTypeEnum;

std::vector<UINavigationTarget*> UIPanelBuilder::BuildUIPanels(
    IUISettings& settings, const IGameModManager& modManager, engine::Transform& parent,
    const std::optional<ContentItemList>& filteredPanels) {
    // A filter that is present but empty builds nothing; the settings' list is used just when
    // there is no filter at all.
    const ContentItemList panels =
        filteredPanels ? *filteredPanels : modManager.GetContentItemsById(settings.GetUIPanelItemIds());
    std::vector<UINavigationTarget*> targets;
    for (const ContentItemRef& panel : panels) {
        // A skipped item adds no target, so the result can be shorter than the item list and its
        // indexes need not match the items'.
        CreateUIPanel(panel, modManager, settings, parent, targets);
    }
    return targets;
}

void UIPanelBuilder::CreateUIPanel(const ContentItemRef& panelItem, const IGameModManager& modManager,
                                   IUISettings& settings, engine::Transform& parent,
                                   std::vector<UINavigationTarget*>& targets) {
    // A null item takes the same path as one without a panel detail and is logged with an empty
    // name.
    const UIPanelDetail* detail = panelItem != nullptr ? panelItem->GetDetail<UIPanelDetail>() : nullptr;
    if (detail == nullptr) {
        engine::Log::Error("[UI] The panel item '" + (panelItem ? panelItem->ItemName() : std::string()) +
                           "' has no panel detail; no panel is built");
        return;
    }
    GlobalUIConfigurations& config = *settings.GetGlobalConfig();
    const std::string prefab = config.GetPrefabForPanel(detail->panelPosition);
    engine::GameObject* panel =
        prefab.empty() ? nullptr : parent.GetGameObject().GetWorld().Instantiate(prefab, &parent);
    UINavigationTarget* target = panel != nullptr ? panel->GetComponent<UINavigationTarget>() : nullptr;
    if (target == nullptr) {
        engine::Log::Error("[UI] No panel template for the position " +
                           std::to_string(static_cast<int>(detail->panelPosition)) + " of '" +
                           panelItem->ItemName() + "'; no panel is built");
        // The template exists but carries no navigation target, so nothing could show or hide the
        // instance; it is destroyed so that no stray object stays under the parent.
        if (panel != nullptr) {
            parent.GetGameObject().GetWorld().DestroyImmediate(*panel);
        }
        return;
    }
    // Must run before the navigation step, which copies the rect's current anchors for the axis it
    // does not set itself.
    SetupPanelLayoutSettings(*panelItem, panel->GetComponent<engine::HorizontalOrVerticalLayoutGroup>(),
                             config.IsPanelHorizontal(detail->panelPosition));
    SetupPanelNavigationTargetSettings(*panelItem, *target);
    // Needs the flags and hidden anchors from the step above; earlier, it would apply the
    // template's own values.
    target->HideImmidieate();
    targets.push_back(target);
    SetupPanelCommonSettings(*panelItem, modManager, *panel);
    UIPanelInfo* info = panel->GetComponent<UIPanelInfo>();
    // A template may bring its own info component, which is then reused instead of adding a second
    // one.
    if (info == nullptr) {
        info = &panel->AddComponent<UIPanelInfo>();
    }
    info->contentItem = panelItem;
}

void UIPanelBuilder::SetupPanelLayoutSettings(const NorvoContentItem& panelItem,
                                              engine::HorizontalOrVerticalLayoutGroup* layoutGroup,
                                              bool isHorizontal) {
    const UIPanelDetail* detail = panelItem.GetDetail<UIPanelDetail>();
    // Without a layout group the start and end percentages are not applied either, so the
    // template's anchors stay.
    if (detail == nullptr || layoutGroup == nullptr) {
        return;
    }
    layoutGroup->SetPadding(
        {static_cast<float>(detail->padding.left), static_cast<float>(detail->padding.right),
         static_cast<float>(detail->padding.top), static_cast<float>(detail->padding.bottom)});
    layoutGroup->SetSpacing(detail->spacing);
    layoutGroup->SetChildAlignment(detail->childAlignment);
    auto* rect = layoutGroup->GetGameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    engine::Vector2 min = rect->AnchorMin();
    engine::Vector2 max = rect->AnchorMax();
    // The percentages set the panel's extent along its own axis and leave the other axis alone.
    // With 0.1 and 0.9, a horizontal panel spans x from 0.1 to 0.9 and keeps the template's y
    // anchors.
    if (isHorizontal) {
        min.x = detail->startPercentage;
        max.x = detail->endPercentage;
    } else {
        min.y = detail->startPercentage;
        max.y = detail->endPercentage;
    }
    rect->SetAnchors(min, max);
}

void UIPanelBuilder::SetupPanelNavigationTargetSettings(const NorvoContentItem& panelItem,
                                                        UINavigationTarget& target) {
    const UIPanelDetail* detail = panelItem.GetDetail<UIPanelDetail>();
    if (detail == nullptr) {
        return;
    }
    // Drops states the template may carry, so that the item's list alone decides.
    target.visibleStates.clear();
    for (const int state : detail->visibleStates) {
        target.visibleStates.push_back(static_cast<GameState>(state));
    }
    // Without a rect, zero vectors stand in for the anchors that would be kept.
    const engine::RectTransform* rect = target.rectT;
    const engine::Vector2 min = rect != nullptr ? rect->AnchorMin() : engine::Vector2{};
    const engine::Vector2 max = rect != nullptr ? rect->AnchorMax() : engine::Vector2{};
    const auto set = [&](engine::Vector2 maxVisible, engine::Vector2 minVisible, engine::Vector2 maxHidden,
                         engine::Vector2 minHidden) {
        target.anchoredMaxVisible = maxVisible;
        target.anchoredMinVisible = minVisible;
        target.anchoredMaxHidden = maxHidden;
        target.anchoredMinHidden = minHidden;
    };
    // An edge panel fills a strip of 0.2 of the parent along its edge and hides by moving that
    // strip outward by its own size. For a bottom panel with x from 0.1 to 0.9, the visible
    // rectangle runs from (0.1, 0) to (0.9, 0.2) and the hidden one from (0.1, -0.2) to (0.9, 0).
    switch (detail->panelPosition) {
        case PanelType::Top:
            set({max.x, 1.0f}, {min.x, 0.8f}, {max.x, 1.2f}, {min.x, 1.0f});
            break;
        case PanelType::Bottom:
            set({max.x, 0.2f}, {min.x, 0.0f}, {max.x, 0.0f}, {min.x, -0.2f});
            break;
        case PanelType::Left:
            set({0.2f, max.y}, {0.0f, min.y}, {0.0f, max.y}, {-0.2f, min.y});
            break;
        case PanelType::Right:
            set({1.0f, max.y}, {0.8f, min.y}, {1.2f, max.y}, {1.0f, min.y});
            break;
        // Fade and zoom panels do not move, so both rectangles are the same; the flag selects how
        // the target hides.
        case PanelType::Fade:
            set(max, min, max, min);
            target.fadeInOut = true;
            break;
        case PanelType::Zoom:
            set(max, min, max, min);
            target.zoomInOut = true;
            break;
    }
}

void UIPanelBuilder::SetupPanelCommonSettings(const NorvoContentItem& panelItem,
                                              const IGameModManager& modManager,
                                              engine::GameObject& panelObject) {
    panelObject.SetName(panelItem.ItemName());
    const UIPanelDetail* detail = panelItem.GetDetail<UIPanelDetail>();
    if (detail == nullptr) {
        return;
    }
    for (const ContentItemRef& content : modManager.GetContentItemsById(detail->contentPrefabs)) {
        const PrefabDetail* prefab = content->GetDetail<PrefabDetail>();
        // The checks run in this order so that Instantiate is reached just with a detail and a
        // non-empty template name. A failed content item is logged, and the panel keeps its other
        // contents.
        if (prefab == nullptr || prefab->prefab.empty() ||
            panelObject.GetWorld().Instantiate(prefab->prefab, &panelObject.GetTransform()) == nullptr) {
            engine::Log::Error("[UI] The panel content '" + content->ItemName() +
                               "' has no template to build");
        }
    }
}

}  // namespace norvo
