/*
 * Declares the two offer popups as variants of one base popup, each overriding how the reward and
 * price texts are filled. Each carries its own policy wording, and the advanced one adds the
 * product ids, labels, buttons and click handlers for its longer packs.
 */
#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "game/store/SubscriptionBaseOfferPopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quendle {

// The infinite-life reward text both offers show: the fixed duration in the game's wording.
void ShowInfiniteLifeRewardText(engine::Text* label);

// The basic offer: the weekly pack alone.
class SubscriptionBasicOfferPopup final : public SubscriptionBaseOfferPopup {
public:
    // {0} takes the weekly price, the only value the basic offer passes in.
    static constexpr const char* PolicyTemplate =
        "Weekly Diamond Membership offers weekly subscription for {0} after 3-day free trial. Automatic "
        "renewal within 24 hours before the end. This price is established for United States customers. "
        "Pricing in other countries may vary and actual charges may be converted to your local currency "
        "depending on the country of residence.";

    // The text actually shown is formatted from this member, so one popup can be given another
    // wording without touching the constant. A replacement must keep the same placeholders.
    std::string _policyTemplate = PolicyTemplate;

    void UpdateRewardTexts() override;
    void UpdatePriceTexts() override;
};

// The advanced offer: the weekly, monthly and yearly packs.
class SubscriptionAdvancedOfferPopup final : public SubscriptionBaseOfferPopup {
public:
    // Used to look up the price shown, while the click handler buys through a ProductTypes value.
    // Both must mean the same pack, or the player sees one price and is sold another pack.
    static constexpr const char* MonthlyProductId = "quendle.subscriptionmonthly1";
    static constexpr const char* MonthlyFallbackPrice = "$9.99";
    static constexpr const char* YearlyProductId = "quendle.subscriptionyearly1";
    static constexpr const char* YearlyFallbackPrice = "$49.99";
    // {0}, {1} and {2} take the weekly, monthly and yearly prices, in that order.
    static constexpr const char* PolicyTemplate =
        "Weekly Diamond Membership offers weekly subscription for {0} after 3-day free trial. Monthly "
        "Diamond Membership offers monthly subscription for {1}. Yearly Diamond Membership offers yearly "
        "subscription for {2}. Automatic renewal within 24 hours before the end. This price is established "
        "for United States customers. Pricing in other countries may vary and actual charges may be "
        "converted to your local currency depending on the country of residence.";

    // Scene data.
    engine::ObjectRef<engine::Text> _subscribeWeekly2DescText;
    // These labels show the bare price; the period stands in a separate caption on the button.
    engine::ObjectRef<engine::Text> _subscribeMonthlyDescText;
    engine::ObjectRef<engine::Text> _subscribeYearlyDescText;
    engine::ObjectRef<engine::Button> _subscribeMonthlyButton;
    engine::ObjectRef<engine::Button> _subscribeYearlyButton;
    std::string _policyTemplate = PolicyTemplate;

    void UpdateRewardTexts() override;
    void UpdatePriceTexts() override;

    void OnSubscribeMonthlyButtonClicked();
    void OnSubscribeYearlyButtonClicked();
};

}  // namespace quendle
