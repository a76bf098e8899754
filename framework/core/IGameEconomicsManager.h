#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/content/ContentItem.h"
#include "framework/content/NorvoContentItem.h"
#include "framework/content/PayoutDrawTypes.h"
#include "framework/core/IModule.h"
#include "framework/core/ShopOfferTransaction.h"

namespace norvo {

class IGameModManager;

// The result of a purchase: the offer and whether it went through.
using OnPurchaseCompletedCallback = std::function<void(const NorvoContentItem& offer, bool success)>;

// The economy module's settings: the payout items and specifications, and the game-mod module's
// category and currency lists.
class IGameEconomicsSettings {
public:
    virtual ~IGameEconomicsSettings() = default;

    virtual const std::vector<PayoutSpecification>& GetAllPayoutSpecs() const = 0;
    virtual const std::vector<PayoutContentItem>& GetPayoutContentItems() const = 0;
    // The given game-mod module's lists, or the host's module's when null.
    virtual ContentItemList GetShopCategoryItems(const IGameModManager* gameModManager) const = 0;
    virtual ContentItemList GetCurrencyItems(const IGameModManager* gameModManager) const = 0;
};

// The economy module: shop offers with their unlock and availability rules, purchases and
// transactions, item activation and rewards, and payout draws. Times are Unix milliseconds of
// the server clock. Lookups answer null (or an empty list), never fail.
class IGameEconomicsManager : public virtual IModule {
public:
    virtual ContentItemList GetAllShopOffers() const = 0;
    // The four filtered lists record unlocks as they ask for unlock dates.
    virtual ContentItemList GetUnlockedShopOffers() = 0;
    virtual ContentItemList GetLockedShopOffers() = 0;
    virtual ContentItemList GetAvailableShopOffers() = 0;
    virtual ContentItemList GetUnavailableShopOffers() = 0;
    virtual ContentItemRef GetOfferByName(std::string_view name) const = 0;
    virtual ContentItemRef GetOfferByID(int id) const = 0;
    // Oldest first.
    virtual const std::vector<ShopOfferTransaction>& GetAllTransactions() const = 0;
    virtual std::vector<ShopOfferTransaction> GetAllTransactionsOfOffer(
        const NorvoContentItem& offer) const = 0;
    virtual void CompleteTransaction(const NorvoContentItem& offer) = 0;
    virtual bool CanPurchaseOffer(const NorvoContentItem& offer) = 0;
    // The recorded unlock time, recording it when the rules hold now; -1 while locked.
    virtual std::int64_t GetOfferUnlockDate(const NorvoContentItem& offer) = 0;
    // Adds a zero entry to the record for an id it does not hold yet.
    virtual int GetAmountInPlayer(int itemId) = 0;
    virtual bool IsOfferAvailable(const NorvoContentItem& offer) = 0;
    // The result goes to the callback (none for an unaffordable paid purchase).
    virtual void PurchaseOffer(const NorvoContentItem& offer, bool IsGifted,
                               OnPurchaseCompletedCallback OnPurchaseCompleted) = 0;
    virtual void Collect(const RewardContentItem& rewardContentItem, int amount) = 0;
    virtual const PayoutContentItem* GetPayoutContentItemByID(int id) const = 0;
    virtual const PayoutContentItem* GetPayoutContentItemByName(std::string_view name) const = 0;
    virtual const PayoutSpecification* GetPayoutSpecification(std::string_view context) const = 0;
    // Chooses results (granting nothing) and stores the draw statistics.
    virtual std::vector<PayoutResult> DrawPayout(std::string_view payoutContext) = 0;
    virtual void PrintResults(const std::vector<PayoutResult>& result,
                              std::string_view specContext) const = 0;
    virtual void PrintDrawEntries(std::string_view specContext) const = 0;
    // Makes the offer's item the one active item of its shop category.
    virtual void ActivateOfferItem(const NorvoContentItem& offer) = 0;
};

}  // namespace norvo
