/*
 * Fills in the reward and price texts of the two offer popups and starts the monthly and yearly
 * purchases. Prices are fetched once per update as strings and used both on the buttons and in the
 * policy text, so the two agree. The weekly purchase and the rest of the popup's behaviour come
 * from the shared base class.
 */
#include "game/store/membership/SubscriptionOfferPopups.h"

#include "engine/ui/Text.h"
#include "game/meta/profile/TimeController.h"

namespace quendle {
namespace {

// A label that is not set is skipped, so a layout may leave one out.
void SetText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void ShowInfiniteLifeRewardText(engine::Text* label) {
    if (label != nullptr) {
        // The duration is kept in minutes and the time formatter is given seconds, hence the
        // factor of 60.
        label->SetText(SubscriptionBaseOfferPopup::FormatText(
            "{0} Infinite Life Everyday",
            {TimeController::GetPrettyTimeText(SubscriptionBaseOfferPopup::InfiniteLifeRewardMinutes * 60,
                                               false)}));
    }
}

void SubscriptionBasicOfferPopup::UpdateRewardTexts() {
    SubscriptionBaseOfferPopup::UpdateRewardTexts();
    // Written after the base version has run, so this wording is the one the label ends up with.
    ShowInfiniteLifeRewardText(_infiniteLifeRewardDescText.Get());
}

void SubscriptionBasicOfferPopup::UpdatePriceTexts() {
    const std::string weekly = PriceText(WeeklyProductId, WeeklyFallbackPrice);
    SetText(_subscribeWeeklyDescText, FormatText(WeeklyPriceTemplate, {weekly}));
    SetText(_policyText, FormatText(_policyTemplate, {weekly}));
}

void SubscriptionAdvancedOfferPopup::UpdateRewardTexts() {
    SubscriptionBaseOfferPopup::UpdateRewardTexts();
    ShowInfiniteLifeRewardText(_infiniteLifeRewardDescText.Get());
}

void SubscriptionAdvancedOfferPopup::UpdatePriceTexts() {
    const std::string weekly = PriceText(WeeklyProductId, WeeklyFallbackPrice);
    const std::string monthly = PriceText(MonthlyProductId, MonthlyFallbackPrice);
    const std::string yearly = PriceText(YearlyProductId, YearlyFallbackPrice);
    SetText(_subscribeWeeklyDescText, FormatText(WeeklyPriceTemplate, {weekly}));
    // The small weekly button gets the bare price, unlike the wide one with its full sentence.
    SetText(_subscribeWeekly2DescText, weekly);
    SetText(_subscribeMonthlyDescText, monthly);
    SetText(_subscribeYearlyDescText, yearly);
    // The order must match the placeholders in the policy: with the fallback prices, {1} becomes
    // $9.99 and {2} becomes $49.99.
    SetText(_policyText, FormatText(_policyTemplate, {weekly, monthly, yearly}));
}

void SubscriptionAdvancedOfferPopup::OnSubscribeMonthlyButtonClicked() {
    Subscribe(ProductTypes::SubscriptionPackMonthly1);
}

void SubscriptionAdvancedOfferPopup::OnSubscribeYearlyButtonClicked() {
    Subscribe(ProductTypes::SubscriptionPackYearly1);
}

}  // namespace quendle
