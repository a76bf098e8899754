/*
 * Holds the UI module's settings in two forms: a plain asset filled from JSON, and the live object
 * that is used through IUISettings. UISettings::Apply carries the first into the second and turns
 * the raw content items into objects on the way. The pop-up and panel ids live in shared vectors,
 * so a list can be shared with a caller, while the id getters hand out copies. The installer alias
 * at the end ties the settings to their interface and to UIModule.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonValue.h"
#include "framework/core/GlobalUIConfigurations.h"
#include "framework/core/IUIManager.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"
#include "framework/core/UIModule.h"

namespace norvo {

// The UI module's settings asset as its installer holds it (assets/config/UISettings.json): the
// pop-up and panel item ids, the screen templates by name and the global configuration with the
// UI content items (read as the game-mod module's are, see ContentItemReader).
struct UISettingsAsset {
    static constexpr std::string_view SettingsName = "UISettings";

    struct GlobalConfig {
        std::vector<UIPanelPrefabLink> prefabLinks;
        std::vector<UIPanelLayoutLink> layoutingLinks;
        std::vector<MobileDeviceSpecs> deviceSpecs;
        // Stays raw JSON in the asset; Apply passes it to ContentItemReader, which returns the
        // readable items and a list of errors side by side.
        engine::JsonValue contentItems = engine::JsonValue::array();
        std::string bannerCanvasPrefab;
        QUENDLE_JSON_FIELDS(GlobalConfig, prefabLinks, layoutingLinks, deviceSpecs, contentItems,
                            bannerCanvasPrefab)
    };

    // Apply copies neither these keys nor the initialization step; it takes over only the fields
    // from mobileDeviceType on.
    std::vector<std::string> contextKeys{"AndroidDefault"};
    std::string _moduleInitializationStep;
    MobileDeviceType mobileDeviceType = MobileDeviceType::iPhone_8;
    GlobalConfig globalConfig;
    std::string settingsName;
    std::vector<int> uiPopupItemIds;
    std::vector<int> uiPanelItemsIds;
    std::string popupPrefab;
    std::string retryScreenPrefab;
    std::string shopPanelPrefab;
    std::string resultScreenPrefab;
    std::string rewardEntryPrefab;
    std::string consentPopupPrefab;

    QUENDLE_JSON_FIELDS(UISettingsAsset, contextKeys, _moduleInitializationStep, mobileDeviceType,
                        globalConfig, settingsName, uiPopupItemIds, uiPanelItemsIds, popupPrefab,
                        retryScreenPrefab, shopPanelPrefab, resultScreenPrefab, rewardEntryPrefab,
                        consentPopupPrefab)
};

// Neither id list may be null, because the getters and the add and delete calls dereference it
// without a check. Add and delete change the current vector in place, whereas the setters put
// another vector in its stead.
class UISettings final : public ModuleSettings, public IUISettings {
public:
    static constexpr std::string_view SettingsName = UISettingsAsset::SettingsName;
    using Asset = UISettingsAsset;

    // Reads the asset; content items that cannot be read are logged, one line each, and skipped.
    void Apply(const Asset& asset);

    GlobalUIConfigurations* GetGlobalConfig() override { return globalConfig.get(); }
    const std::string& GetSettingsName() const override { return settingsName; }
    // Looked up on each call from the current device type, so the answer follows a later Apply.
    const MobileDeviceSpecs* GetMobileDevice() override {
        return globalConfig->GetSpecForDevice(mobileDeviceType);
    }
    MobileDeviceType GetMobileDeviceType() const override { return mobileDeviceType; }
    std::vector<int> GetUIPanelItemIds() const override { return *uiPanelItemsIds; }
    // An id already in the list moves to the end instead of being listed a second time.
    void AddUIPanelItem(int newItemId) override { MoveToEnd(*uiPanelItemsIds, newItemId); }
    void DeleteUIPanelItem(int itemId) override { RemoveFirst(*uiPanelItemsIds, itemId); }
    // Swaps in a new vector, so a list shared earlier through SetUIPanelItemIds keeps its contents
    // and is no longer connected to these settings.
    void SetUIPanelItems(const ContentItemList& items) override { uiPanelItemsIds = IdsOf(items); }
    // Keeps the caller's vector itself, not a copy. If the caller holds on to its pointer, later
    // adds and deletes here change its list too, and its own changes show up in GetUIPanelItemIds.
    // The pointer must not be null.
    void SetUIPanelItemIds(std::shared_ptr<std::vector<int>> ids) override {
        uiPanelItemsIds = std::move(ids);
    }
    std::vector<int> GetUIPopupItemIds() const override { return *uiPopupItemIds; }
    void AddUIPopupItem(int newItemId) override { MoveToEnd(*uiPopupItemIds, newItemId); }
    void DeleteUIPopupItem(int itemId) override { RemoveFirst(*uiPopupItemIds, itemId); }
    void SetUIPopupItems(const ContentItemList& items) override { uiPopupItemIds = IdsOf(items); }
    // Shares the caller's vector under the same rules as SetUIPanelItemIds.
    void SetUIPopupItemIds(std::shared_ptr<std::vector<int>> ids) override {
        uiPopupItemIds = std::move(ids);
    }

    // The six screen templates, by name; authored, read by no run-time code.
    std::string popupPrefab;
    std::string retryScreenPrefab;
    std::string shopPanelPrefab;
    std::string resultScreenPrefab;
    std::string rewardEntryPrefab;
    std::string consentPopupPrefab;

private:
    static void MoveToEnd(std::vector<int>& ids, int id);
    static void RemoveFirst(std::vector<int>& ids, int id);
    static std::shared_ptr<std::vector<int>> IdsOf(const ContentItemList& items);

    MobileDeviceType mobileDeviceType = MobileDeviceType::iPhone_8;
    // Created with the object, like the two id lists below, so the getters have something to
    // dereference before Apply has run.
    std::shared_ptr<GlobalUIConfigurations> globalConfig = std::make_shared<GlobalUIConfigurations>();
    std::string settingsName;
    std::shared_ptr<std::vector<int>> uiPopupItemIds = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<int>> uiPanelItemsIds = std::make_shared<std::vector<int>>();
};

using UISettingsInstaller = ModuleSettingsInstaller<UISettings, IUISettings, UIModule>;

}  // namespace norvo
