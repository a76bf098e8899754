/*
 * Answers lookups of content items and rewards from caches built over the settings, and rebuilds
 * those caches when items are added or deleted. It also reads level lists from the A/B testing
 * values. When its start-up step finishes, it grants the first-start currencies and default items
 * through the data and economy modules. Its listeners and the lookup given to RewardDetail point
 * back to this object, so they must be removed before it goes away.
 */
#include "framework/economy_ui/GameModManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/log/Log.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEconomicsManager.h"
#include "framework/core/NorvoConfigValue.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// The listeners capture this object, so they have to go even if Dispose was not called.
GameModManager::~GameModManager() {
    Unsubscribe();
}

void GameModManager::Initialize(std::shared_ptr<IGameModSettings> moduleSettings) {
    ModuleBase::Initialize(moduleSettings);
    // The interface type is not enough here. With other settings the cast gives null, and the
    // module stops before it subscribes to anything or reports itself complete.
    _gameModSettings = std::dynamic_pointer_cast<GameModSettings>(moduleSettings);
    if (_gameModSettings == nullptr) {
        engine::Log::Error("[GAME MODS] The game-mod module needs GameModSettings; it does not start");
        return;
    }
    RebuildCaches();
    _addedListener =
        _gameModSettings->ContentItemAdded().Add([this](const ContentItemRef&) { RebuildCaches(); });
    _deletedListener =
        _gameModSettings->ContentItemsDeleted().Add([this](const ContentItemList&) { RebuildCaches(); });
    // The setter is static, so the lookup is shared by every RewardDetail. The returned pointer
    // leads into the item's own tags and should not be kept across a rebuild, which may drop that
    // item. An unknown name gives null.
    RewardDetail::SetItemLookup([this](std::string_view name) -> const std::vector<std::string>* {
        const ContentItemRef item = GetContentItemByName(name);
        return item != nullptr ? &item->ItemTags() : nullptr;
    });
    // The grant waits for the step, since the data and economy modules may not be up while this
    // one initialises.
    if (const auto step = GetInitializationStep()) {
        _stepListener = step->Initialized().Add([this] { OnModuleStepFinished(); });
    }
    CompleteInitialization();
}

void GameModManager::Dispose() {
    Unsubscribe();
}

void GameModManager::Unsubscribe() {
    // Settings are null when Initialize failed or never ran. Nothing was subscribed then, and the
    // shared lookup is left alone.
    if (_gameModSettings != nullptr) {
        _gameModSettings->ContentItemAdded().Remove(_addedListener);
        _gameModSettings->ContentItemsDeleted().Remove(_deletedListener);
        RewardDetail::SetItemLookup({});
    }
    if (const auto step = GetInitializationStep()) {
        step->Initialized().Remove(_stepListener);
    }
    _addedListener = _deletedListener = _stepListener = {};
}

// Starts from empty maps, so deleted items disappear. For a duplicate ID or name, emplace keeps
// the first item and logs the later one. The two maps are independent: an item refused for its ID
// can still be found by a unique name.
void GameModManager::RebuildCaches() {
    contentItemCacheById.clear();
    contentItemCacheByName.clear();
    for (const ContentItemRef& item : _gameModSettings->ContentItems()) {
        if (const auto [held, added] = contentItemCacheById.emplace(item->ItemID(), item); !added) {
            engine::Log::Error(item->ToString() + " has a duplicate id with " + held->second->ToString());
        }
        if (const auto [held, added] = contentItemCacheByName.emplace(item->ItemName(), item); !added) {
            engine::Log::Error(item->ToString() + " has a duplicate name with " + held->second->ToString());
        }
    }
    rewardsIDCache.clear();
    // The cache holds the addresses of the settings' rewards, so they must stay in place while it
    // is used. With a repeated ID the first reward wins, without a log line.
    for (const RewardContentItem& reward : _gameModSettings->GetRewards()) {
        rewardsIDCache.emplace(reward.itemID, &reward);
    }
}

ContentItemRef GameModManager::GetContentItemById(int itemId) const {
    const auto it = contentItemCacheById.find(itemId);
    return it != contentItemCacheById.end() ? it->second : nullptr;
}

// Keeps the order and repeats of the given IDs but leaves out unknown ones, so the result can be
// shorter and its positions need not match the input.
ContentItemList GameModManager::GetContentItemsById(const std::vector<int>& itemIds) const {
    ContentItemList items;
    for (const int id : itemIds) {
        if (ContentItemRef item = GetContentItemById(id)) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

ContentItemRef GameModManager::GetContentItemByName(std::string_view itemName) const {
    const auto it = contentItemCacheByName.find(itemName);
    return it != contentItemCacheByName.end() ? it->second : nullptr;
}

const RewardContentItem* GameModManager::GetRewardItem(int rewardContentItemID) const {
    const auto it = rewardsIDCache.find(rewardContentItemID);
    return it != rewardsIDCache.end() ? it->second : nullptr;
}

std::vector<int> GameModManager::GetExcludedLevels() const {
    std::vector<int> levels = ReadRemoteList("excludedLevels");
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Unlike the excluded levels, the sequence is not sorted, because its order is the information.
std::vector<int> GameModManager::GetLevelSequence() const {
    return ReadRemoteList("levelSequence");
}

std::vector<int> GameModManager::ReadRemoteList(std::string_view key) const {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    // The host is tested first, as the other two conditions read through it. Each failing
    // condition gives an empty list, which callers cannot tell from an empty remote value.
    if (host == nullptr || !host->NorvoGlobalConfig().abTestingEnabled ||
        host->ABTestingManager() == nullptr) {
        return {};
    }
    return ParseLevelList(host->ABTestingManager()->GetString(key));
}

// Bad pieces are dropped one by one and the rest is kept: "4,x,5000000000,7" gives 4 and 7, since
// x is no number and the third does not fit an int.
std::vector<int> GameModManager::ParseLevelList(std::string_view text) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const NorvoConfigValue piece{std::string(text.substr(0, comma))};
        // The last piece needs its own case: npos + 1 wraps round to 0, so substr would return the
        // same text and the loop would never end.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        try {
            const std::int64_t number = piece.LongValue();
            if (std::in_range<int>(number)) {
                numbers.push_back(static_cast<int>(number));
            }
        } catch (const ConfigValueFormatError&) {
            // Not a whole number: skipped, as the list's readers expect.
        }
    }
    return numbers;
}

void GameModManager::OnModuleStepFinished() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    IGameEconomicsManager* economics = host != nullptr ? host->GameEconomicsManager() : nullptr;
    // The host initialises every module before the start-up graph runs, so the economy module is
    // up by now unless its own start failed; the flags then stay set for the next start.
    if (data == nullptr || economics == nullptr || !economics->IsInitCompleted()) {
        engine::Log::Error(
            "[GAME MODS] The data or economy module is not up; the first-start grant waits for the "
            "next start");
        return;
    }
    GrantFirstStartContent(*data, *economics);
}

// Two flags guard the two grants separately, and each is cleared after its loop, so later starts
// skip that part.
void GameModManager::GrantFirstStartContent(IDataManager& data, IGameEconomicsManager& economics) {
    if (data.IsCurrencyNeedsInitialization()) {
        const auto currency = data.GetCurrency();
        for (const ContentItemRef& item : _gameModSettings->GetCurrencyItems()) {
            const AmountDetail* amount = item->GetDetail<AmountDetail>();
            if (amount == nullptr || currency == nullptr || currency->Data() == nullptr) {
                engine::Log::Error("[GAME MODS] " + item->ToString() +
                                   " has no AmountDetail; no amount is granted");
                continue;
            }
            // Adds the default amount to what the player holds and saves after each currency, not
            // once at the end.
            currency->Data()->AddCurrency(item->ItemID(), amount->defaultAmount);
            currency->SaveData();
            currency->RequestData();
        }
        data.SetCurrencyNeedsInitialization(false);
    }
    if (data.IsInventoryNeedsInitialization()) {
        const ContentItemList offers = _gameModSettings->GetShopOfferItems();
        for (const ContentItemRef& item : _gameModSettings->GetInventoryItems()) {
            const DefaultItemDetail* isDefault = item->GetDetail<DefaultItemDetail>();
            if (isDefault == nullptr || !isDefault->isDefaultItem) {
                continue;
            }
            // A default item is not added directly: it comes through each offer whose first
            // package entry it is. An item that heads no package is not granted.
            for (const ContentItemRef& offer : offers) {
                const PackageDetail* package = offer->GetDetail<PackageDetail>();
                if (package == nullptr || package->items.empty() ||
                    package->items.front().itemId != item->ItemID()) {
                    continue;
                }
                // Gifted, so no price is taken. Activation waits for the successful purchase and
                // concerns the package's first entry, the same one matched above. A refused offer
                // calls nothing back, so it is not activated.
                economics.PurchaseOffer(*offer, true,
                                        [&economics](const NorvoContentItem& bought, bool success) {
                                            if (success) {
                                                economics.ActivateOfferItem(bought);
                                            }
                                        });
            }
        }
        data.SetInventoryNeedsInitialization(false);
    }
    CompleteInitialization();
}

}  // namespace norvo
