/*
 * Fills the live UI settings from their asset and does the list work behind the add, delete and
 * set calls. The same three helpers serve the pop-up ids and the panel ids.
 */
#include "framework/core/UISettings.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/content/ContentItemReader.h"

namespace norvo {

void UISettings::Apply(const Asset& asset) {
    mobileDeviceType = asset.mobileDeviceType;
    settingsName = asset.settingsName;
    *uiPopupItemIds = asset.uiPopupItemIds;
    *uiPanelItemsIds = asset.uiPanelItemsIds;
    globalConfig->prefabLinks = asset.globalConfig.prefabLinks;
    globalConfig->layoutingLinks = asset.globalConfig.layoutingLinks;
    globalConfig->deviceSpecs = asset.globalConfig.deviceSpecs;
    globalConfig->SetBannerCanvasPrefab(asset.globalConfig.bannerCanvasPrefab);
    auto read = ContentItemReader::FromJson(asset.globalConfig.contentItems,
                                            "config/UISettings.json: globalConfig.contentItems");
    for (const std::string& error : read.errors) {
        engine::Log::Error("[UI] " + error);
    }
    // Replaces the earlier items instead of adding to them, so a second Apply does not pile up the
    // items of the first.
    globalConfig->UIContentItems().assign(read.items.begin(), read.items.end());
    popupPrefab = asset.popupPrefab;
    retryScreenPrefab = asset.retryScreenPrefab;
    shopPanelPrefab = asset.shopPanelPrefab;
    resultScreenPrefab = asset.resultScreenPrefab;
    rewardEntryPrefab = asset.rewardEntryPrefab;
    consentPopupPrefab = asset.consentPopupPrefab;
}

// [3, 5, 7] with id 5 becomes [3, 7, 5]; an id not yet listed is just appended. Only the first
// copy is taken out, so a list holding 5 twice still holds it twice.
void UISettings::MoveToEnd(std::vector<int>& ids, int id) {
    RemoveFirst(ids, id);
    ids.push_back(id);
}

void UISettings::RemoveFirst(std::vector<int>& ids, int id) {
    if (const auto found = std::find(ids.begin(), ids.end(), id); found != ids.end()) {
        ids.erase(found);
    }
}

// Builds a new list in item order, repeats included. Every item is dereferenced, so none may be
// empty.
std::shared_ptr<std::vector<int>> UISettings::IdsOf(const ContentItemList& items) {
    auto ids = std::make_shared<std::vector<int>>();
    for (const ContentItemRef& item : items) {
        ids->push_back(item->ItemID());
    }
    return ids;
}

}  // namespace norvo
