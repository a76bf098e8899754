/*
 * Builds the widget trees for the membership popups and the menu button in code and wires their
 * fields and click handlers. The popups are registered as templates: AddTemplates ties a name to a
 * build function and puts that name on the popup controller. Both offers share BuildOffer, and the
 * advanced one then adds three pack buttons to the same card. BuildBar differs in that it creates
 * the live button in the canvas at once and registers only the flying item as a template. Texts
 * that depend on prices or rewards are left empty here for the components to fill.
 */
#include "game/store/membership/SubscriptionContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/meta/shared_popups/PopupLinks.h"
#include "game/store/membership/SubscriptionBarUI.h"
#include "game/store/membership/SubscriptionOfferPopups.h"
#include "game/store/membership/SubscriptionRewardPopup.h"

namespace quendle {
namespace {

using engine::Vector2;

// Shared by the menu button and the item that flies into it, so the two look alike.
const engine::Color DiamondColor = engine::Color::FromBytes(90, 200, 240, 255);
const engine::Color BuyColor = engine::Color::FromBytes(94, 196, 96, 255);
const engine::Color LinkColor = engine::Color::FromBytes(80, 130, 220, 255);
const engine::Color RowColor = engine::Color::FromBytes(50, 58, 110, 255);
constexpr Vector2 Centre{0.5f, 0.5f};
// Widgets anchored here hang from the top edge, so their y offsets are negative and grow downwards
// in size.
constexpr Vector2 Top{0.5f, 1.0f};

// Makes an empty text in a widget of its own; callers either set the text at once or store the
// reference for the popup to fill later.
engine::Text& Caption(engine::GameObject& parent, const char* name, Vector2 anchor, Vector2 size,
                      Vector2 position, float fontSize) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& rect = WidgetBuilder::Widget(world, name, parent, anchor, size, position);
    return WidgetBuilder::Label(world, rect.GetGameObject(), "", fontSize);
}

// The waiting sign starts hidden, and the popup that receives it decides when to show it. It is a
// plain white panel with black dots on it.
engine::GameObject& Preloader(engine::GameObject& card) {
    engine::World& world = card.GetWorld();
    engine::Image& spinner =
        WidgetBuilder::Panel(world, "Preloader", card, Centre, {200.0f, 200.0f}, {}, engine::Color::White());
    WidgetBuilder::Label(world, spinner.GetGameObject(), "...", 90.0f, engine::Color::Black());
    spinner.GetGameObject().SetActive(false);
    return spinner.GetGameObject();
}

// Anchored to the card's top right corner and moved 20 units inwards on both axes, so it keeps its
// place whatever the card's size. The caller attaches the handler, since the popups close through
// different methods.
engine::Button& Close(engine::GameObject& card) {
    return WidgetBuilder::Button(card.GetWorld(), "CloseButton", card, {1.0f, 1.0f}, {110.0f, 110.0f},
                                 {-20.0f, -20.0f}, "X", WidgetBuilder::CloseColor(), 64.0f);
}

// The reward rows, the weekly button, the terms with their three links and the policy text.
template <class Offer>
Offer& BuildOffer(engine::GameObject& root, float cardHeight) {
    engine::World& world = root.GetWorld();
    // Rows and buttons hang from the card's top edge, while the terms, links and policy text are
    // placed from its bottom edge. A different cardHeight therefore only widens or narrows the
    // space between the two groups.
    engine::GameObject& card = WidgetBuilder::PopupCard(root, {960.0f, cardHeight},
                                                        WidgetBuilder::PanelColor(), "Diamond Membership");
    auto& offer = root.AddComponent<Offer>();
    // The fields and handlers used below belong to the base class. Working through a base
    // reference lets one function wire either offer.
    SubscriptionBaseOfferPopup& popup = offer;
    // The address comes from the current settings when the popup is built, so the link settings
    // must be in place by then.
    popup._siteUrl = engine::Settings::Current<PopupLinks>().studioSiteUrl;
    // Rows are 90 units high and placed 100 apart, which leaves a gap of 10 between them. The
    // returned text is empty until the popup writes its reward into it.
    const auto row = [&](const char* name, float y) -> engine::Text& {
        engine::Image& panel =
            WidgetBuilder::Panel(world, name, card, Top, {860.0f, 90.0f}, {0.0f, y}, RowColor);
        return WidgetBuilder::Label(world, panel.GetGameObject(), "", 48.0f);
    };
    popup._noAdsRewardDescText = row("NoAdsReward", -260.0f);
    popup._infiniteLifeRewardDescText = row("InfiniteLifeReward", -360.0f);
    popup._goldRewardDescText = row("GoldReward", -460.0f);
    engine::Button& weekly = WidgetBuilder::Button(world, "SubscribeWeeklyButton", card, Top,
                                                   {860.0f, 130.0f}, {0.0f, -590.0f}, "", BuyColor, 44.0f);
    weekly.OnClick().Add(&popup, &SubscriptionBaseOfferPopup::OnSubscribeWeeklyButtonClicked);
    popup._subscribeWeeklyButton = weekly;
    // The button is created with an empty caption; its label is picked up here so the popup can
    // write the price into it.
    popup._subscribeWeeklyDescText = weekly.GetGameObject().GetComponentInChildren<engine::Text>();
    engine::Text& terms =
        Caption(card, "SubscriptionTerms", {0.5f, 0.0f}, {860.0f, 60.0f}, {0.0f, 360.0f}, 34.0f);
    terms.SetText("Subscription terms, terms of service and privacy policy");
    popup._subscriptionTermsText = terms;
    // The three links differ only in caption, x offset and handler. At 270 units wide and 290
    // apart they stand 20 units from each other.
    const auto link = [&](const char* name, const char* caption, float x,
                          void (SubscriptionBaseOfferPopup::*handler)()) {
        WidgetBuilder::Button(world, name, card, {0.5f, 0.0f}, {270.0f, 80.0f}, {x, 270.0f}, caption,
                              LinkColor, 32.0f)
            .OnClick()
            .Add(&popup, handler);
    };
    link("SubscriptionTermsButton", "Terms", -290.0f,
         &SubscriptionBaseOfferPopup::OnSubscriptionTermsButtonClicked);
    link("TermsOfServiceButton", "Service", 0.0f, &SubscriptionBaseOfferPopup::OnTermsOfServiceButtonClicked);
    link("PrivacyPolicyButton", "Privacy", 290.0f, &SubscriptionBaseOfferPopup::OnPrivacyPolicyButtonClicked);
    popup._policyText = Caption(card, "PolicyText", {0.5f, 0.0f}, {880.0f, 220.0f}, {0.0f, 30.0f}, 24.0f);
    engine::Button& close = Close(card);
    // The handlers point at the popup component on the root, and the buttons sit below that same
    // root.
    close.OnClick().Add(&popup, &SubscriptionBaseOfferPopup::OnCloseButtonClicked);
    popup._closeButton = close;
    popup._preloader = Preloader(card);
    return offer;
}

// Fixes the offer type and card height, giving a plain function that takes only the root, which is
// the form the template registration is given.
void BuildBasicOffer(engine::GameObject& root) {
    BuildOffer<SubscriptionBasicOfferPopup>(root, 1300.0f);
}

void BuildAdvancedOffer(engine::GameObject& root) {
    // The card is 340 units taller than the basic one, which makes room for the row of packs under
    // the wide weekly button.
    SubscriptionAdvancedOfferPopup& popup = BuildOffer<SubscriptionAdvancedOfferPopup>(root, 1640.0f);
    engine::World& world = root.GetWorld();
    // BuildOffer returns only the popup component, so the card is looked up again by name. The
    // result is used unchecked: the child that PopupCard creates must go on being called "Body".
    engine::GameObject& card = root.GetTransform().Find("Body")->GetGameObject();
    // Each pack button holds two texts: its own label, empty for the price, and a fixed Period
    // caption.
    const auto pack = [&](const char* name, const char* period, float x) -> engine::Button& {
        engine::Button& button = WidgetBuilder::Button(world, name, card, Top, {270.0f, 200.0f}, {x, -740.0f},
                                                       "", BuyColor, 44.0f);
        Caption(button.GetGameObject(), "Period", Top, {270.0f, 70.0f}, {0.0f, -10.0f}, 34.0f)
            .SetText(period);
        return button;
    };
    engine::Button& weekly2 = pack("SubscribeWeekly2Button", "Weekly", -290.0f);
    SubscriptionBaseOfferPopup& base = popup;
    // The small weekly button shares the handler of the wide one, so both start the same purchase.
    // That handler is a base class method, hence the base reference.
    weekly2.OnClick().Add(&base, &SubscriptionBaseOfferPopup::OnSubscribeWeeklyButtonClicked);
    popup._subscribeWeekly2DescText = weekly2.GetGameObject().GetComponentInChildren<engine::Text>();
    engine::Button& monthly = pack("SubscribeMonthlyButton", "Monthly", 0.0f);
    monthly.OnClick().Add(&popup, &SubscriptionAdvancedOfferPopup::OnSubscribeMonthlyButtonClicked);
    popup._subscribeMonthlyButton = monthly;
    popup._subscribeMonthlyDescText = monthly.GetGameObject().GetComponentInChildren<engine::Text>();
    engine::Button& yearly = pack("SubscribeYearlyButton", "Yearly", 290.0f);
    yearly.OnClick().Add(&popup, &SubscriptionAdvancedOfferPopup::OnSubscribeYearlyButtonClicked);
    popup._subscribeYearlyButton = yearly;
    popup._subscribeYearlyDescText = yearly.GetGameObject().GetComponentInChildren<engine::Text>();
}

void BuildReward(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card =
        WidgetBuilder::PopupCard(root, {900.0f, 1100.0f}, WidgetBuilder::PanelColor(), "Daily Reward");
    auto& popup = root.AddComponent<SubscriptionRewardPopup>();
    // Stores both the row object and its label, because this popup hides whole rows as well as
    // writing their texts. Rows are 110 high and 130 apart, leaving gaps of 20.
    const auto row = [&](const char* name, float y, engine::ObjectRef<engine::GameObject>& rowField,
                         engine::ObjectRef<engine::Text>& label) {
        engine::Image& panel =
            WidgetBuilder::Panel(world, name, card, Top, {760.0f, 110.0f}, {0.0f, y}, RowColor);
        rowField = panel.GetGameObject();
        label = WidgetBuilder::Label(world, panel.GetGameObject(), "", 56.0f);
    };
    row("NoAdsReward", -280.0f, popup._noAdsRewardRow, popup._noAdsRewardText);
    row("InfiniteLifeReward", -410.0f, popup._infiniteLifeRewardRow, popup._infiniteLifeRewardText);
    row("GoldReward", -540.0f, popup._goldRewardRow, popup._goldRewardText);
    engine::Button& claim = WidgetBuilder::Button(world, "ClaimRewardButton", card, {0.5f, 0.0f},
                                                  {420.0f, 150.0f}, {0.0f, 90.0f}, "", BuyColor, 64.0f);
    claim.OnClick().Add(&popup, &SubscriptionRewardPopup::OnClaimRewardButtonClicked);
    popup._claimRewardButton = claim;
    // This label is empty until the popup's Start writes whether the reward can still be claimed.
    popup._claimRewardText = claim.GetGameObject().GetComponentInChildren<engine::Text>();
    engine::Button& close = Close(card);
    close.OnClick().Add(&popup, &SubscriptionRewardPopup::OnCloseButtonClicked);
    popup._closeButton = close;
    popup._preloader = Preloader(card);
}

void BuildCollectSubscriptionItem(engine::GameObject& root) {
    // The size is the item's size at scale 1: at the flight's peak of 1.75 it measures 70 units,
    // and at the final 1.2 it measures 48.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({40.0f, 40.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(DiamondColor);
    // The item flies over the button, and without this it could catch taps meant for what lies
    // beneath it.
    image.SetRaycastTarget(false);
}

}  // namespace

void SubscriptionContent::AddTemplates(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    WidgetBuilder::RegisterTemplate(templates, BasicOfferTemplate, &BuildBasicOffer);
    WidgetBuilder::RegisterTemplate(templates, AdvancedOfferTemplate, &BuildAdvancedOffer);
    WidgetBuilder::RegisterTemplate(templates, RewardTemplate, &BuildReward);
    // The controller fields hold template names, not objects, so each must be the very name
    // registered above.
    popups.SubscriptionBasicOfferPopup = BasicOfferTemplate;
    popups.SubscriptionAdvancedOfferPopup = AdvancedOfferTemplate;
    popups.SubscriptionRewardPopup = RewardTemplate;
}

SubscriptionBarUI& SubscriptionContent::BuildBar(engine::World& world, engine::GameObject& canvas,
                                                 GoldBarUI& gold, LifeBarUI& lives) {
    // Registered under the same name that the bar's prefab field receives below; FlyItem spawns
    // the item by that name.
    WidgetBuilder::RegisterTemplate(world.Templates(), CollectSubscriptionItemTemplate,
                                    &BuildCollectSubscriptionItem);
    engine::RectTransform& root =
        WidgetBuilder::Widget(world, "SubscriptionBarUI", canvas, Top, {300.0f, 110.0f}, {0.0f, -20.0f});
    // The component sits on the outer widget, and the button and the fly-in parent are both
    // children of it.
    auto& bar = root.GetGameObject().AddComponent<SubscriptionBarUI>();
    engine::Button& button =
        WidgetBuilder::Button(world, "SubscriptionBarButton", root.GetGameObject(), Centre, {300.0f, 110.0f},
                              {}, "Diamond", DiamondColor, 48.0f);
    button.OnClick().Add(&bar, &SubscriptionBarUI::OnSubscriptionRewardButtonClicked);
    bar._subscriptionBarButton = button;
    bar._subscriptionBarImage = button.GetComponent<engine::RectTransform>();
    // The item's starting place lies 700 units below the centre of the bar, and the button fills
    // the bar from its centre, so the item flies upwards into it.
    engine::RectTransform& flyIn =
        WidgetBuilder::Widget(world, "CollectSubscriptionItemParent", root.GetGameObject(), Centre,
                              {300.0f, 110.0f}, {0.0f, -700.0f});
    bar._collectSubscriptionItemParent = flyIn.GetGameObject();
    bar._collectSubscriptionItemContainer =
        WidgetBuilder::Stretched(world, "Container", flyIn.GetGameObject()).GetGameObject();
    // Hidden until an offer closes without a purchase; the bar switches it on for the length of a
    // flight.
    flyIn.GetGameObject().SetActive(false);
    bar._collectSubscriptionItemPrefab = CollectSubscriptionItemTemplate;
    bar._goldBarUI = gold;
    bar._lifeBarUI = lives;
    return bar;
}

}  // namespace quendle
