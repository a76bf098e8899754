#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/GameEconomicsSettings.h"
#include "framework/core/IGameEconomicsManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/economy_ui/EconomyRecords.h"
#include "framework/economy_ui/PayoutDraws.h"

namespace norvo {

class IDataManager;
class IGameModManager;

// The economy module: decides when a shop offer unlocks (its unlock rules against the player's
// records; an unlock is recorded once and is then permanent), whether it is available and
// affordable, carries out paid and gifted purchases on the data module's currency and inventory
// records, records the transactions, activates items, adds rewards and draws payouts. Its records
// are stored at every change. Main thread only.
class GameEconomicsManager : public ModuleBase<IGameEconomicsSettings>,
                             public IGameEconomicsManager,
                             public GameEconomicsModule {
public:
    using TransactionsRecord = norvo::TransactionsRecord;
    using OfferUnlockEntry = norvo::OfferUnlockEntry;
    using OfferUnlockRecord = norvo::OfferUnlockRecord;
    using DrawEntry = norvo::DrawEntry;
    using DrawRecords = norvo::DrawRecords;
    using OnCostDeducedCallback = std::function<void(const NorvoContentItem& offer, bool successfull)>;

    void Initialize(std::shared_ptr<IGameEconomicsSettings> settings) override;

    ContentItemList GetAllShopOffers() const override;
    ContentItemList GetUnlockedShopOffers() override;
    ContentItemList GetLockedShopOffers() override;
    ContentItemList GetAvailableShopOffers() override;
    ContentItemList GetUnavailableShopOffers() override;
    ContentItemRef GetOfferByName(std::string_view name) const override;
    ContentItemRef GetOfferByID(int id) const override;
    const std::vector<ShopOfferTransaction>& GetAllTransactions() const override {
        return completedTransactions;
    }
    std::vector<ShopOfferTransaction> GetAllTransactionsOfOffer(const NorvoContentItem& offer) const override;
    void CompleteTransaction(const NorvoContentItem& offer) override;
    bool CanPurchaseOffer(const NorvoContentItem& offer) override;
    std::int64_t GetOfferUnlockDate(const NorvoContentItem& offer) override;
    int GetAmountInPlayer(int itemId) override;
    bool IsOfferAvailable(const NorvoContentItem& offer) override;
    // An offer without its PriceDetail or PackageDetail is refused with one error line: nothing
    // changes and the callback is not called.
    void PurchaseOffer(const NorvoContentItem& offer, bool IsGifted,
                       OnPurchaseCompletedCallback callback) override;
    void Collect(const RewardContentItem& rewardContentItem, int amount) override;
    const PayoutContentItem* GetPayoutContentItemByID(int id) const override;
    const PayoutContentItem* GetPayoutContentItemByName(std::string_view name) const override;
    const PayoutSpecification* GetPayoutSpecification(std::string_view context) const override;
    std::vector<PayoutResult> DrawPayout(std::string_view payoutContext) override;
    void PrintResults(const std::vector<PayoutResult>& result, std::string_view specContext) const override;
    void PrintDrawEntries(std::string_view specContext) const override;
    // An offer whose package is empty (or missing) only logs.
    void ActivateOfferItem(const NorvoContentItem& offer) override;

    const OfferUnlockRecord& UnlockRecord() const { return offerUnlockRecord; }
    const PayoutDraws& Payouts() const { return payouts; }

private:
    void DeductCost(const NorvoContentItem& offer, const OnCostDeducedCallback& continuation);
    void AddPackage(const NorvoContentItem& offer);
    bool UnlockRulesHold(const NorvoContentItem& offer);
    int TransactionCount(int offerId) const;
    ContentItemList Filter(bool (GameEconomicsManager::*keep)(const NorvoContentItem&));
    bool IsUnlocked(const NorvoContentItem& offer);
    bool IsLocked(const NorvoContentItem& offer);
    bool IsUnavailable(const NorvoContentItem& offer);

    PayoutDraws payouts;
    std::vector<ShopOfferTransaction> completedTransactions;
    std::shared_ptr<GameEconomicsSettings> _economicsSettings;
    OnPurchaseCompletedCallback OnPurchaseCompleted;
    OfferUnlockRecord offerUnlockRecord;
};

}  // namespace norvo
