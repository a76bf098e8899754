/*
 * Decides which shop offers a player can see and buy, carries out purchases and rewards, and
 * passes payout draws on to the payouts object. Offers come from the game-mod settings and
 * balances from the data manager, both looked up through the running host on each call. The
 * transactions and unlock dates are held here and written to the preferences store whenever one is
 * added. Initialize has to load them first, since a save writes the whole record from memory. A
 * purchase runs from the price check through the deduction and the package to the transaction and
 * the callback.
 */
#include "framework/economy_ui/GameEconomicsManager.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/content/ContentItemType.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameModManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/ServerTime.h"

namespace norvo {
namespace {

// Null when no host is running, so callers test the result instead of assuming a started
// framework.
IDataManager* Data() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->DataManager() : nullptr;
}

IGameModManager* GameMods() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->GameModManager() : nullptr;
}

// Returns the store only if its record exists as well. One null check on the result is therefore
// enough before dereferencing Data().
std::shared_ptr<GameData<CurrencyData>> CurrencyStore() {
    IDataManager* data = Data();
    auto store = data != nullptr ? data->GetCurrency() : nullptr;
    return store != nullptr && store->Data() != nullptr ? store : nullptr;
}

// The inventory counterpart, with the same guarantee about Data().
std::shared_ptr<GameData<InventoryData>> InventoryStore() {
    IDataManager* data = Data();
    auto store = data != nullptr ? data->GetInventory() : nullptr;
    return store != nullptr && store->Data() != nullptr ? store : nullptr;
}

// Follows each change to a balance or item. The save comes first, so the request is made after the
// new state has been handed to storage.
template <class T>
void SaveAndPublish(GameData<T>& store) {
    store.SaveData();
    store.RequestData();
}

}  // namespace

// Without settings the method stops before CompleteInitialization, so the module stays
// uninitialized and no record is read or written.
void GameEconomicsManager::Initialize(std::shared_ptr<IGameEconomicsSettings> moduleSettings) {
    ModuleBase::Initialize(moduleSettings);
    if (moduleSettings == nullptr) {
        engine::Log::Error("[ECONOMY] The economy module has no settings; it does not start");
        return;
    }
    // Load gives no value only when the key is missing, and then an empty record is written. An
    // unreadable text yields an empty record instead and takes the first branch, which leaves the
    // text under its key until the next transaction.
    if (auto stored = EconomyRecordStore::Load<TransactionsRecord>()) {
        completedTransactions = std::move(stored->completedTransactions);
    } else {
        EconomyRecordStore::Store(TransactionsRecord());
    }
    if (auto stored = EconomyRecordStore::Load<OfferUnlockRecord>()) {
        offerUnlockRecord = std::move(*stored);
    } else {
        EconomyRecordStore::Store(offerUnlockRecord);
    }
    // Needs the settings, hence its place after the null check. Initialization is completed last,
    // when the transactions, the unlocks and the payouts are all loaded.
    payouts.Load(*moduleSettings);
    CompleteInitialization();
}

ContentItemList GameEconomicsManager::GetAllShopOffers() const {
    // The settings are reached by a cast across to the configurable interface. A null module makes
    // the cast null too, so a missing host, another kind of module and absent settings all end in
    // an empty list.
    const auto* configurable = dynamic_cast<const IConfigurable<IGameModSettings>*>(GameMods());
    const auto gameModSettings = configurable != nullptr ? configurable->GetSettings() : nullptr;
    return gameModSettings != nullptr ? gameModSettings->GetShopOfferItems() : ContentItemList();
}

// Runs one of the member predicates over the offers and keeps their order. It cannot be const,
// because asking for an offer's unlock date may record a new unlock.
ContentItemList GameEconomicsManager::Filter(bool (GameEconomicsManager::*keep)(const NorvoContentItem&)) {
    ContentItemList kept;
    for (const ContentItemRef& offer : GetAllShopOffers()) {
        if ((this->*keep)(*offer)) {
            kept.push_back(offer);
        }
    }
    return kept;
}

// A date above zero means unlocked; -1 is the answer for an offer whose rules do not hold yet. The
// question itself can unlock the offer.
bool GameEconomicsManager::IsUnlocked(const NorvoContentItem& offer) {
    return GetOfferUnlockDate(offer) > 0;
}

bool GameEconomicsManager::IsLocked(const NorvoContentItem& offer) {
    return GetOfferUnlockDate(offer) <= 0;
}

// Gives Filter the negated test in the member function form it accepts.
bool GameEconomicsManager::IsUnavailable(const NorvoContentItem& offer) {
    return !IsOfferAvailable(offer);
}

// Building this list, or the locked one, stores an unlock date for each offer whose rules hold for
// the first time.
ContentItemList GameEconomicsManager::GetUnlockedShopOffers() {
    return Filter(&GameEconomicsManager::IsUnlocked);
}

ContentItemList GameEconomicsManager::GetLockedShopOffers() {
    return Filter(&GameEconomicsManager::IsLocked);
}

// Availability is separate from unlocking: an offer without an AvailabilityDetail is listed here
// even while it is still locked.
ContentItemList GameEconomicsManager::GetAvailableShopOffers() {
    return Filter(&GameEconomicsManager::IsOfferAvailable);
}

ContentItemList GameEconomicsManager::GetUnavailableShopOffers() {
    return Filter(&GameEconomicsManager::IsUnavailable);
}

// The match is exact, and with duplicate names the first offer in the settings' order wins.
ContentItemRef GameEconomicsManager::GetOfferByName(std::string_view name) const {
    for (const ContentItemRef& offer : GetAllShopOffers()) {
        if (offer->ItemName() == name) {
            return offer;
        }
    }
    return nullptr;
}

// Searches shop offers only, so the id of a coin or an inventory item gives null although the
// content has such an item.
ContentItemRef GameEconomicsManager::GetOfferByID(int id) const {
    for (const ContentItemRef& offer : GetAllShopOffers()) {
        if (offer->ItemID() == id) {
            return offer;
        }
    }
    return nullptr;
}

// Returns copies in the order of purchase, empty when the offer was never completed.
std::vector<ShopOfferTransaction> GameEconomicsManager::GetAllTransactionsOfOffer(
    const NorvoContentItem& offer) const {
    std::vector<ShopOfferTransaction> found;
    for (const ShopOfferTransaction& transaction : completedTransactions) {
        if (transaction.offerID == offer.ItemID()) {
            found.push_back(transaction);
        }
    }
    return found;
}

// Gifts are counted like paid purchases, because both end in CompleteTransaction. The count feeds
// the shop-offer unlock rule and the amount limit.
int GameEconomicsManager::TransactionCount(int offerId) const {
    int count = 0;
    for (const ShopOfferTransaction& transaction : completedTransactions) {
        count += transaction.offerID == offerId ? 1 : 0;
    }
    return count;
}

// Adds to the list in memory before saving, so later counts include this purchase at once.
void GameEconomicsManager::CompleteTransaction(const NorvoContentItem& offer) {
    completedTransactions.push_back({offer.ItemID(), ServerTimeMilliseconds()});
    // The stored text is replaced as a whole, so the record must carry the full history and not
    // just the new entry.
    TransactionsRecord record;
    record.completedTransactions = completedTransactions;
    EconomyRecordStore::Store(record);
}

// Checks the price alone; unlocking and availability are separate questions. A balance equal to
// the price is enough: 100 coins buy an offer for 100, 99 do not. Without a price or a currency
// record the answer is no.
bool GameEconomicsManager::CanPurchaseOffer(const NorvoContentItem& offer) {
    const PriceDetail* price = offer.GetDetail<PriceDetail>();
    const auto currency = CurrencyStore();
    return price != nullptr && currency != nullptr &&
           currency->Data()->GetCurrencyByID(price->priceTypeId).amount >= price->amount;
}

// Answers with the recorded date, or tests the rules and records the current time if they hold. If
// an offer needs 50 coins and is first asked about at time 5000 with 60 coins, 5000 is stored and
// returned from then on, even after the coins are spent.
std::int64_t GameEconomicsManager::GetOfferUnlockDate(const NorvoContentItem& offer) {
    for (const OfferUnlockEntry& entry : offerUnlockRecord.allRecords) {
        if (entry.offerID == offer.ItemID()) {
            return entry.unlockedAt;
        }
    }
    if (!UnlockRulesHold(offer)) {
        // Nothing is stored for a failed test, so the rules are tried again on the next call.
        return -1;
    }
    const std::int64_t now = ServerTimeMilliseconds();
    // The same time is stored and returned, so the first answer agrees with all later ones.
    offerUnlockRecord.allRecords.push_back({offer.ItemID(), now});
    EconomyRecordStore::Store(offerUnlockRecord);
    return now;
}

// All rules must hold together; an offer without an UnlockDetail or with an empty rule list
// passes.
bool GameEconomicsManager::UnlockRulesHold(const NorvoContentItem& offer) {
    const UnlockDetail* unlock = offer.GetDetail<UnlockDetail>();
    if (unlock == nullptr) {
        return true;
    }
    // The records are fetched once for the whole rule list. A missing one fails the rules that
    // need it rather than skipping them.
    IDataManager* data = Data();
    const auto inventory = InventoryStore();
    const auto currency = CurrencyStore();
    const auto player = data != nullptr ? data->GetPlayerData() : nullptr;
    const PlayerData* playerData = player != nullptr ? player->Data() : nullptr;
    // Each case ends in "&& holds", which keeps an earlier failure: a rule that fails first and
    // one that passes second still give false.
    bool holds = true;
    for (const UnlockDetail::UnlockRule& rule : unlock->rules) {
        switch (rule.unlockRuleType) {
            case OfferUnlockRuleType::RequireInventoryItem:
                holds = inventory != nullptr &&
                        inventory->Data()->GetItemByID(rule.ruleItemId).amount >= rule.ruleItemAmount &&
                        holds;
                break;
            case OfferUnlockRuleType::RequireCurrencyItem:
                holds = currency != nullptr &&
                        currency->Data()->GetCurrencyByID(rule.ruleItemId).amount >= rule.ruleItemAmount &&
                        holds;
                break;
            // Both level rules are compared with the same currentLevel of the player record.
            case OfferUnlockRuleType::RequirePlayerLevel:
            case OfferUnlockRuleType::RequireGameLevel:
                holds = playerData != nullptr && playerData->currentLevel >= rule.ruleItemAmount && holds;
                break;
            // An offer that is no longer among the shop offers counts as bought zero times, even
            // if old transactions name it, so a rule asking for one purchase fails.
            case OfferUnlockRuleType::RequireShopOffer: {
                const int count =
                    GetOfferByID(rule.ruleItemId) != nullptr ? TransactionCount(rule.ruleItemId) : 0;
                holds = count >= rule.ruleItemAmount && holds;
                break;
            }
            // The rule's amount is a time in Unix seconds, while the server time is in
            // milliseconds. The division drops the fraction: 5999 ms becomes 5, which satisfies a
            // rule of 5 but not one of 6.
            case OfferUnlockRuleType::RequireCertainDate:
                holds = ServerTimeMilliseconds() / 1000 >= rule.ruleItemAmount && holds;
                break;
            // Keeps the offer locked whatever the other rules say, until the rule is removed from
            // the content.
            case OfferUnlockRuleType::ComingSoon:
                holds = false;
                break;
            // An unknown rule type has no influence on the result.
            default:
                break;
        }
    }
    return holds;
}

bool GameEconomicsManager::IsOfferAvailable(const NorvoContentItem& offer) {
    const AvailabilityDetail* availability = offer.GetDetail<AvailabilityDetail>();
    if (availability == nullptr) {
        return true;
    }
    bool available = true;
    for (const AvailabilityDetail::AvailabilityRule& rule : availability->rules) {
        switch (rule.ruleType) {
            case OfferAvailabilityRuleType::TimeLimited:
                available =
                    GetOfferUnlockDate(offer) + rule.ruleValue < ServerTimeMilliseconds() && available;
                break;
            // With a limit of 2 the offer is available after zero or one transaction and gone
            // after the second, gifts included.
            case OfferAvailabilityRuleType::AmountLimited:
                available = TransactionCount(offer.ItemID()) < rule.ruleValue && available;
                break;
            default:
                break;
        }
    }
    return available;
}

// The item's tags decide which record is read, with currency tested first, as in AddPackage. Zero
// can mean an unknown id, a missing record, an item with neither tag or simply an empty balance.
int GameEconomicsManager::GetAmountInPlayer(int itemId) {
    IGameModManager* gameMods = GameMods();
    const ContentItemRef item = gameMods != nullptr ? gameMods->GetContentItemById(itemId) : nullptr;
    if (item == nullptr) {
        return 0;
    }
    if (item->HasTags({ContentItemTags::Currency})) {
        const auto currency = CurrencyStore();
        return currency != nullptr ? currency->Data()->GetCurrencyByID(itemId).amount : 0;
    }
    if (item->HasTags({ContentItemTags::Inventory})) {
        const auto inventory = InventoryStore();
        return inventory != nullptr ? inventory->Data()->GetItemByID(itemId).amount : 0;
    }
    return 0;
}

// Both details are checked before anything changes, since the helpers dereference them unchecked.
// The callback is not called when the offer is refused here or the player cannot pay.
void GameEconomicsManager::PurchaseOffer(const NorvoContentItem& offer, bool IsGifted,
                                         OnPurchaseCompletedCallback callback) {
    if (offer.GetDetail<PriceDetail>() == nullptr || offer.GetDetail<PackageDetail>() == nullptr) {
        engine::Log::Error("[ECONOMY] " + offer.ToString() +
                           " lacks its PriceDetail or PackageDetail; the purchase is refused");
        return;
    }
    // A gift skips the price check and the deduction but is recorded as a transaction like a sale.
    if (IsGifted) {
        AddPackage(offer);
        CompleteTransaction(offer);
        if (callback) {
            callback(offer, true);
        }
        return;
    }
    if (!CanPurchaseOffer(offer)) {
        return;
    }
    // The callback waits in a member while the cost is deducted, and the continuation picks it up
    // from there.
    OnPurchaseCompleted = std::move(callback);
    DeductCost(offer, [this](const NorvoContentItem& paid, bool successfull) {
        if (successfull) {
            // The package follows the deduction, so a purchase whose cost could not be taken adds
            // no items and no transaction.
            AddPackage(paid);
            CompleteTransaction(paid);
        }
        // The member is emptied before the callback runs. A callback that starts another purchase
        // can then set its own without having it cleared here afterwards.
        const OnPurchaseCompletedCallback completed = std::move(OnPurchaseCompleted);
        OnPurchaseCompleted = nullptr;
        if (completed) {
            completed(paid, successfull);
        }
    });
}

// Requires an offer with a PriceDetail. The continuation is called once on either path, before
// this method returns, so a reference to it is sufficient.
void GameEconomicsManager::DeductCost(const NorvoContentItem& offer,
                                      const OnCostDeducedCallback& continuation) {
    const PriceDetail& price = *offer.GetDetail<PriceDetail>();
    const auto currency = CurrencyStore();
    if (currency == nullptr) {
        continuation(offer, false);
        return;
    }
    // A price of 100 is added as -100. The balance is not compared again here; CanPurchaseOffer
    // must have run before.
    currency->Data()->AddCurrency(price.priceTypeId, -price.amount);
    SaveAndPublish(*currency);
    continuation(offer, true);
}

// Requires an offer with a PackageDetail. Entries whose item is unknown or has neither tag are
// passed over, and the rest are still added. The record is saved after each entry, so a package of
// three coin entries saves three times.
void GameEconomicsManager::AddPackage(const NorvoContentItem& offer) {
    IGameModManager* gameMods = GameMods();
    for (const PackageDetail::PackageContent& content : offer.GetDetail<PackageDetail>()->items) {
        const ContentItemRef item =
            gameMods != nullptr ? gameMods->GetContentItemById(content.itemId) : nullptr;
        if (item == nullptr) {
            continue;
        }
        if (item->HasTags({ContentItemTags::Currency})) {
            if (const auto currency = CurrencyStore()) {
                currency->Data()->AddCurrency(content.itemId, content.amount);
                SaveAndPublish(*currency);
            }
        } else if (item->HasTags({ContentItemTags::Inventory})) {
            if (const auto inventory = InventoryStore()) {
                inventory->Data()->AddItem(content.itemId, content.amount);
                SaveAndPublish(*inventory);
            }
        }
    }
}

// Makes the first item of the offer's package the active one in its shop category; further package
// entries are not touched.
void GameEconomicsManager::ActivateOfferItem(const NorvoContentItem& offer) {
    const PackageDetail* package = offer.GetDetail<PackageDetail>();
    const ShopCategoryDetail* category = offer.GetDetail<ShopCategoryDetail>();
    if (package == nullptr || package->items.empty() || category == nullptr) {
        engine::Log::Error("[ECONOMY] " + offer.ToString() +
                           " has no package entry or shop category; no item is activated");
        return;
    }
    const auto inventory = InventoryStore();
    if (inventory == nullptr) {
        return;
    }
    InventoryData& record = *inventory->Data();
    // Inventory categories are matched as text, so category id 3 is looked up as "3". Switching
    // off comes first, because the chosen item may be in that category and would otherwise be
    // turned off again.
    for (const InventoryEntry& entry : record.GetCategoryItems(std::to_string(category->categoryId))) {
        record.SetItemActive(entry.itemID, false);
    }
    record.SetItemActive(package->items.front().itemId, true);
    SaveAndPublish(*inventory);
}

// The caller supplies the amount and the reward only the item id and its kind. Other reward kinds
// change nothing and cause no save.
void GameEconomicsManager::Collect(const RewardContentItem& rewardContentItem, int amount) {
    if (rewardContentItem.rewardType == RewardContentItem::RewardTypeEnum::InventoryItem) {
        if (const auto inventory = InventoryStore()) {
            inventory->Data()->AddItem(rewardContentItem.rewardItemID, amount);
            SaveAndPublish(*inventory);
        }
    } else if (rewardContentItem.rewardType == RewardContentItem::RewardTypeEnum::Currency) {
        if (const auto currency = CurrencyStore()) {
            currency->Data()->AddCurrency(rewardContentItem.rewardItemID, amount);
            SaveAndPublish(*currency);
        }
    }
}

const PayoutContentItem* GameEconomicsManager::GetPayoutContentItemByID(int id) const {
    return payouts.GetPayoutContentItemByID(id);
}

const PayoutContentItem* GameEconomicsManager::GetPayoutContentItemByName(std::string_view name) const {
    return payouts.GetPayoutContentItemByName(name);
}

const PayoutSpecification* GameEconomicsManager::GetPayoutSpecification(std::string_view context) const {
    return payouts.GetPayoutSpecification(context);
}

// Draws work on the specifications and draw records that Initialize loaded into payouts.
std::vector<PayoutResult> GameEconomicsManager::DrawPayout(std::string_view payoutContext) {
    return payouts.DrawPayout(payoutContext);
}

void GameEconomicsManager::PrintResults(const std::vector<PayoutResult>& result,
                                        std::string_view specContext) const {
    // The game-mod module is passed along for this call and may be null when no host is running.
    payouts.PrintResults(result, specContext, GameMods());
}

void GameEconomicsManager::PrintDrawEntries(std::string_view specContext) const {
    payouts.PrintDrawEntries(specContext);
}

}  // namespace norvo
