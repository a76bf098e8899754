#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/lives/LifeUiContent.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StandInPopups.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/meta/quests/QuestUiContent.h"
#include "game/meta/scenes/MetaSceneContent.h"
#include "game/meta/shared_popups/PopupLinks.h"
#include "game/purchases/PurchasesFixture.h"
#include "game/store/membership/SubscriptionBarUI.h"
#include "game/store/membership/SubscriptionContent.h"
#include "game/store/membership/SubscriptionOfferPopups.h"
#include "game/store/membership/SubscriptionRewardPopup.h"

namespace quendle {
namespace {

using testing::StandInPopup;
using testing::UserId;

constexpr const char* Site = "https://studio.example.test";
constexpr const char* VerifyPath = "/app/verifySubscriptionRewards";
constexpr const char* ClaimPath = "/app/claimSubscriptionRewards";
constexpr const char* SyncPath = "/app/syncUserData";

// Store listings with prices that differ from the popups' fallbacks, "€3.49" against "$3.99" for
// the weekly pack, so a label shows which source it came from. Products not named here keep what
// Listed gave them.
device::StoreSettings Priced() {
    device::StoreSettings settings = testing::Listed();
    for (auto& listing : settings.products) {
        if (listing.id == "quendle.subscriptionweekly1") {
            listing.priceText = "€3.49";
        } else if (listing.id == "quendle.subscriptionmonthly1") {
            listing.priceText = "€8.99";
        } else if (listing.id == "quendle.subscriptionyearly1") {
            listing.priceText = "€39.99";
        }
    }
    return settings;
}

// The purchase and membership controllers over the store stand-in and the loopback backend, the
// popup controller with the membership templates, and a menu canvas with the gold and life bars
// and the membership button.
class MembershipTest : public testing::PurchasesFixture {
protected:
    // The site address goes into the settings before any popup exists. Opened is static and points
    // at this fixture's vector, which is why the destructor has to clear it.
    MembershipTest() {
        engine::Display::Reset();
        PopupLinks links;
        links.studioSiteUrl = Site;
        engine::Settings::SetCurrent(links);
        StandInPopup::Opened = &standIns;
    }
    ~MembershipTest() override { StandInPopup::Opened = nullptr; }

    // Can run again after ShutDown, as the looping tests do. The controllers are put into the
    // locator as they are added, and the templates are registered before the membership controller
    // is recreated; the two frames at the end let its start run.
    void Start(device::StoreSettings settings = Priced()) {
        Launch(std::move(settings));
        SignIn();
        engine::World& world = engine.GetWorld();
        engine::GameObject& root = locator->GetGameObject();
        popups = &MetaSceneContent::AddPopupController(world, root);
        locator->PopupController = popups;
        lives = &root.AddComponent<LifeController>();
        locator->LifeController = lives;
        QuestUiContent::AddTemplates(*popups);
        SubscriptionContent::AddTemplates(*popups);
        testing::UseStandIn(world.Templates(), popups->MessagePopup, "MessagePopup");
        // The membership controller takes its peers at its start: again, with the popups there.
        world.Destroy(*memberships);
        memberships = &root.AddComponent<StoreSubscriptionController>();
        locator->SubscriptionController = memberships;
        Frames(2);
    }

    // The membership button is built last because it takes the gold and life bars by reference.
    // For a member with an open reward, the frames at the end are enough for the reward popup to
    // appear by itself.
    void BuildMenu() {
        engine::World& world = engine.GetWorld();
        engine::GameObject& canvas = world.CreateObject("MenuCanvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        lifeBar = &LifeUiContent::BuildLifeBar(world, canvas, {20.0f, -20.0f});
        goldBar = &QuestUiContent::BuildGoldBar(world, canvas, {-20.0f, -20.0f});
        bar = &SubscriptionContent::BuildBar(world, canvas, *goldBar, *lifeBar);
        Frames(4);
    }

    // Sets the membership on the user directly, without a purchase. Call it before BuildMenu when
    // the button should find a member from its start.
    void BecomeMember() { user->SetSubscriptionType(SubscriptionTypes::SubscriptionMonthlyCheap); }

    // Null both when no popup is up and when the one on screen is of another type, so a single
    // null check covers either.
    template <class P>
    P* Active() const {
        return dynamic_cast<P*>(popups->GetCurrentActivePopup());
    }
    // Presses a widget of the popup on screen (or the menu) by its path, as a player would.
    void Press(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(widget->GetGameObject())),
                  engine::InputResult::Handled);
    }
    void Press(const engine::Component& owner, const char* child) {
        engine::Transform* found = owner.GetTransform().Find(child);
        ASSERT_NE(found, nullptr) << child;
        EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(found->GetGameObject())), engine::InputResult::Handled);
    }
    std::string TextOf(const engine::ObjectRef<engine::Text>& text) const {
        return text ? text->GetText() : "?";
    }

    // Scripts a signed answer for a path, held back by the delay. Code 0 gives
    // {"salt":"3","serverReturnCode":0,"serverTimestamp":1}, which the cases use as success; their
    // other codes make a step fail.
    void ScriptReply(const std::string& path, int code, std::chrono::milliseconds delay = {}) {
        peers::ScriptedReply reply = Signed(
            R"({"salt":"3","serverReturnCode":)" + std::to_string(code) + R"(,"serverTimestamp":1})", UserId);
        reply.delay = delay;
        server.Script(path, std::move(reply));
    }
    // The sync, verification and claim requests, from the `from`th on.
    std::vector<std::string> MembershipRequests(std::size_t from = 0) const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) {
            if (request.path == VerifyPath || request.path == ClaimPath || request.path == SyncPath) {
                paths.push_back(request.path);
            }
        }
        // Capped at the list's size, so a from beyond the end gives an empty list instead of an
        // iterator past it. With four requests and from 3, one is left.
        paths.erase(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(std::min(from, paths.size())));
        return paths;
    }
    bool Shown(const engine::GameObject* object) const { return object != nullptr && object->ActiveSelf(); }

    engine::UiSystem ui{engine};
    PopupController* popups = nullptr;
    LifeController* lives = nullptr;
    LifeBarUI* lifeBar = nullptr;
    GoldBarUI* goldBar = nullptr;
    SubscriptionBarUI* bar = nullptr;
    std::vector<std::string> standIns;
};

// The late store is the case that shows the update in place: it takes 1.0 seconds to initialize,
// so the offer opens with the fallbacks and OnPurchaseInitialized rewrites its labels while it is
// open. With nothing listed, the fallbacks have to stay even after initialization.
TEST_F(MembershipTest, OfferPricesComeFromTheStoreOrTheirFallbacksUntilItHasThem) {
    struct Case {
        const char* name;
        bool listed;
        double initDelay;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    const std::vector<std::string> fallbacks{"$3.99", "$9.99", "$49.99"};
    const std::vector<std::string> listed{"€3.49", "€8.99", "€39.99"};
    for (const Case& c :
         {Case{"listed", true, 0.0, listed, listed}, Case{"not listed", false, 0.0, fallbacks, fallbacks},
          Case{"store late", true, 1.0, fallbacks, listed}}) {
        SCOPED_TRACE(c.name);
        device::StoreSettings settings = c.listed ? Priced() : device::StoreSettings{};
        settings.initialize.delaySeconds = c.initDelay;
        Start(settings);
        memberships->ShowSubscriptionAdvancedOfferPopup();
        Frames(4);
        auto* offer = Active<SubscriptionAdvancedOfferPopup>();
        ASSERT_NE(offer, nullptr);
        // Both weekly labels take the first price; the policy text takes all three in the order
        // weekly, monthly, yearly.
        const auto check = [&](const std::vector<std::string>& prices) {
            EXPECT_EQ(TextOf(offer->_subscribeWeeklyDescText),
                      "3 days free trial, then " + prices[0] + " per week");
            EXPECT_EQ(TextOf(offer->_subscribeWeekly2DescText), prices[0]);
            EXPECT_EQ(TextOf(offer->_subscribeMonthlyDescText), prices[1]);
            EXPECT_EQ(TextOf(offer->_subscribeYearlyDescText), prices[2]);
            EXPECT_EQ(TextOf(offer->_policyText),
                      SubscriptionBaseOfferPopup::FormatText(SubscriptionAdvancedOfferPopup::PolicyTemplate,
                                                             {prices[0], prices[1], prices[2]}));
        };
        check(c.before);
        EXPECT_EQ(TextOf(offer->_noAdsRewardDescText), "Remove ADS");
        EXPECT_EQ(TextOf(offer->_infiniteLifeRewardDescText), "1h Infinite Life Everyday");
        EXPECT_EQ(TextOf(offer->_goldRewardDescText), "200 Gold Everyday");
        FramesUntil([&] { return purchases->IsInitialized(); }, 40);
        Frames(2);
        check(c.after);
        Press(offer->_closeButton.Get());
        Frames(10);
        // The basic offer opens after the wait for the store, so it is checked against the later
        // prices only and needs just the weekly one.
        memberships->ShowSubscriptionBasicOfferPopup();
        Frames(4);
        auto* basic = Active<SubscriptionBasicOfferPopup>();
        ASSERT_NE(basic, nullptr);
        EXPECT_EQ(TextOf(basic->_subscribeWeeklyDescText),
                  "3 days free trial, then " + c.after[0] + " per week");
        EXPECT_EQ(TextOf(basic->_policyText), SubscriptionBaseOfferPopup::FormatText(
                                                  SubscriptionBasicOfferPopup::PolicyTemplate, {c.after[0]}));
        Press(basic->_closeButton.Get());
        Frames(10);
        ShutDown();
    }
}

TEST_F(MembershipTest, TheLinksOpenTheStudioSitesPagesByTheirFixedPaths) {
    Start();
    memberships->ShowSubscriptionBasicOfferPopup();
    Frames(4);
    auto* offer = Active<SubscriptionBasicOfferPopup>();
    ASSERT_NE(offer, nullptr);
    Press(*offer, "Body/SubscriptionTermsButton");
    Press(*offer, "Body/TermsOfServiceButton");
    Press(*offer, "Body/PrivacyPolicyButton");
    // Site has no trailing slash and each path brings its own, so an address with a doubled or
    // missing slash fails here. The vector also pins the order of the presses.
    EXPECT_EQ(
        engine::Display::OpenedUrls(),
        (std::vector<std::string>{std::string(Site) + "/subscription-term-2",
                                  std::string(Site) + "/term-of-service", std::string(Site) + "/privacy"}));
    // The links leave the offer open.
    EXPECT_EQ(Active<SubscriptionBasicOfferPopup>(), offer);
}

TEST_F(MembershipTest, ANonMembersTapsQueueOneOfferWhoseCloseWithoutAPurchaseFliesAnItemIn) {
    Start();
    BuildMenu();
    ASSERT_EQ(popups->GetCurrentActivePopup(), nullptr);
    engine::Button* button = bar->_subscriptionBarButton.Get();
    // Two taps in one frame, before the first offer covers the button.
    Press(button);
    bar->OnSubscriptionRewardButtonClicked();
    Frames(4);
    auto* offer = Active<SubscriptionAdvancedOfferPopup>();
    ASSERT_NE(offer, nullptr);
    // The second tap neither opened nor queued another offer; a queued one would appear after the
    // close below.
    EXPECT_EQ(popups->QueuedCount(), 0);
    EXPECT_TRUE(bar->IsOfferPopupShowed());

    Press(offer->_closeButton.Get());
    Frames(4);
    EXPECT_EQ(popups->GetCurrentActivePopup(), nullptr);
    EXPECT_FALSE(bar->IsOfferPopupShowed());
    engine::GameObject* parent = bar->_collectSubscriptionItemParent.Get();
    EXPECT_TRUE(Shown(parent));
    EXPECT_EQ(parent->GetComponentsInChildren<engine::RectTransform>().size(), 3U);
    Frames(12);
    EXPECT_FALSE(Shown(parent));
    EXPECT_EQ(bar->_subscriptionBarImage->GetTransform().LocalScale().x, 1.0f);

    // A purchase: the spinner holds the popup until the verified purchase closes it; the
    // membership is set by then, so nothing flies, and the new member's reward comes next.
    Answer(0);
    Press(button);
    Frames(4);
    offer = Active<SubscriptionAdvancedOfferPopup>();
    ASSERT_NE(offer, nullptr);
    Press(offer->_subscribeMonthlyButton.Get());
    EXPECT_TRUE(offer->IsSubscribeButtonClicked());
    EXPECT_TRUE(Shown(offer->_preloader.Get()));
    EXPECT_FALSE(offer->GetComponent<engine::CanvasGroup>()->Interactable());
    // The wait spans the whole chain: verification, the success event, the offer's close and then
    // the reward popup opened for the new member.
    ASSERT_TRUE(FramesUntil([&] { return Active<SubscriptionRewardPopup>() != nullptr; }));
    EXPECT_EQ(user->GetSubscriptionType(), SubscriptionTypes::SubscriptionMonthlyCheap);
    EXPECT_TRUE(bar->IsRewardPopupShowed());
    EXPECT_FALSE(bar->IsOfferPopupShowed());
    Frames(3);
    EXPECT_FALSE(Shown(parent));
}

TEST_F(MembershipTest, APurchaseWhileTheSpinnerShowsRunsTheOnSubscribeActionAndClosesOnce) {
    Start();
    Answer(0);
    int subscribed = 0;
    int closed = 0;
    // Opens the popup through the popup controller with the test's own actions, so their calls can
    // be counted: the first lambda arrives as OnSubscribe and the last as OnPopupClose.
    popups->ShowSubscriptionBasicOfferPopup(
        std::make_shared<SubscriptionOfferPopupArgs>([&] { ++subscribed; }, nullptr, [&] { ++closed; }));
    Frames(4);
    auto* offer = Active<SubscriptionBasicOfferPopup>();
    ASSERT_NE(offer, nullptr);
    Press(offer->_subscribeWeeklyButton.Get());
    ASSERT_TRUE(FramesUntil([&] { return popups->GetCurrentActivePopup() == nullptr; }));
    // A few more frames after the popup has gone, so that a second close action arriving late
    // would still be counted.
    Frames(4);
    EXPECT_EQ(subscribed, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(user->GetSubscriptionType(), SubscriptionTypes::SubscriptionWeeklyCheap);
}

TEST_F(MembershipTest, AFailedPurchaseOnlyHidesTheSpinner) {
    device::StoreSettings settings = Priced();
    // Makes the store fail the purchase, which reaches the popup through OnPurchaseItemFailed;
    // that handler only calls HidePreloader, so the same popup must still be open and usable.
    settings.purchaseOutcome = "UserCancelled";
    Start(settings);
    memberships->ShowSubscriptionAdvancedOfferPopup();
    Frames(4);
    auto* offer = Active<SubscriptionAdvancedOfferPopup>();
    ASSERT_NE(offer, nullptr);
    Press(offer->_subscribeWeeklyButton.Get());
    ASSERT_TRUE(FramesUntil([&] { return !failures.empty(); }));
    Frames(2);
    EXPECT_EQ(Active<SubscriptionAdvancedOfferPopup>(), offer);
    EXPECT_FALSE(offer->IsSubscribeButtonClicked());
    EXPECT_FALSE(Shown(offer->_preloader.Get()));
    EXPECT_TRUE(offer->GetComponent<engine::CanvasGroup>()->Interactable());
    EXPECT_EQ(user->GetSubscriptionType(), SubscriptionTypes::None);
}

TEST_F(MembershipTest, AMembersButtonOffersTheRewardOnItsOwnOncePerLifeAndAtEveryTap) {
    Start();
    // Comes before BuildMenu, so the button finds a member with an unclaimed reward and opens the
    // popup with no tap.
    BecomeMember();
    BuildMenu();
    auto* reward = Active<SubscriptionRewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(bar->IsRewardPopupShowed());
    EXPECT_EQ(TextOf(reward->_claimRewardText), "claim");
    EXPECT_TRUE(reward->_claimRewardButton->Interactable());
    EXPECT_FALSE(Shown(&reward->_closeButton->GetGameObject()));
    EXPECT_EQ(TextOf(reward->_infiniteLifeRewardText), "1h");
    EXPECT_EQ(TextOf(reward->_goldRewardText), "+200");
    EXPECT_EQ(TextOf(reward->_noAdsRewardText), "No Ads");
    // Closed in code because the close button is hidden while the reward can still be claimed.
    reward->ClosePopup(true, nullptr);
    Frames(4);
    // A membership change arranges the button again, without a second reward popup.
    memberships->SubscriptionStarted.Invoke();
    Frames(4);
    EXPECT_EQ(popups->GetCurrentActivePopup(), nullptr);
    // Today's reward taken: a tap still shows the popup, as claimed.
    user->SetSubscriptionRewardsClaimTimestamp(time->GetClientUTCTimestamp());
    // The claim time of now, just stored, makes the reward count as taken; the 0 stored further
    // down opens it again.
    Press(bar->_subscriptionBarButton.Get());
    Frames(4);
    reward = Active<SubscriptionRewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(TextOf(reward->_claimRewardText), "claimed");
    EXPECT_FALSE(reward->_claimRewardButton->Interactable());
    Press(reward->_closeButton.Get());
    Frames(4);
    EXPECT_EQ(popups->GetCurrentActivePopup(), nullptr);
    // A new button (the menu's next visit) offers it on its own again while it is claimable.
    user->SetSubscriptionRewardsClaimTimestamp(0);
    // Destroying the canvas takes the old button with it, along with its record of having offered
    // the reward. The fixture's bar pointers are stale until BuildMenu sets them again.
    engine.GetWorld().Destroy(*engine.GetWorld().Find("MenuCanvas"));
    Frames(1);
    BuildMenu();
    EXPECT_NE(Active<SubscriptionRewardPopup>(), nullptr);
}

// The claim is sent after a positive verification, and the reward is granted only once the
// backend has recorded it; the bars show the old amounts until the popup closes.
TEST_F(MembershipTest, TheRewardIsGrantedOnlyAfterTheBackendRecordsTheClaim) {
    struct Case {
        const char* name;
        bool online;
        int sync;
        int verify;
        int claim;
        std::vector<std::string> requests;
        bool granted;
        bool stamped;
        std::vector<std::string> messages;
    };
    // The claim runs sync, verify, claim and stops at the first answer other than 0, so a row
    // lists requests only up to that step. Verify code 5 is the already claimed case: the reward
    // is stamped as taken but nothing is granted. A claim refused with 7 leaves both untouched,
    // and being offline sends nothing and shows a message.
    const std::vector<Case> cases{
        {"claimed", true, 0, 0, 0, {SyncPath, VerifyPath, ClaimPath}, true, true, {}},
        {"claim refused", true, 0, 0, 7, {SyncPath, VerifyPath, ClaimPath}, false, false, {}},
        {"already claimed", true, 0, 5, 0, {SyncPath, VerifyPath}, false, true, {}},
        {"verify failed", true, 0, 3, 0, {SyncPath, VerifyPath}, false, false, {}},
        {"sync failed", true, 7, 0, 0, {SyncPath}, false, false, {}},
        {"offline", false, 0, 0, 0, {}, false, false, {"No Internet!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        std::vector<std::string> messages;
        StandInPopup::OnArrange = [&](StandInPopup&, PopupArgs& args) {
            if (auto* message = dynamic_cast<MessagePopupArgs*>(&args)) {
                messages.push_back(message->Message);
            }
        };
        // Each case starts as a member whose reward is open, whatever the last one left stored.
        BecomeMember();
        user->SetSubscriptionRewardsClaimTimestamp(0);
        // With 0 here, an infinite life time later than now can only come from this case's grant.
        user->SetInfiniteLifeTimestamp(0);
        // Gold is compared with this reading rather than a fixed sum, since it may carry over an
        // earlier case's 200.
        const int gold = user->GetGold();
        BuildMenu();
        const std::string goldShown = goldBar->_goldText->GetText();
        auto* reward = Active<SubscriptionRewardPopup>();
        ASSERT_NE(reward, nullptr);
        // The membership is a profile change not uploaded yet: the claim syncs first.
        ScriptReply(SyncPath, c.sync);
        ScriptReply(VerifyPath, c.verify);
        // The claim's answer takes a while, so the grant can be seen to wait for it.
        ScriptReply(ClaimPath, c.claim, std::chrono::milliseconds(300));
        // Switched only now, so launch and sign-in come before the connection is lost in the
        // offline case.
        online = c.online;
        // Counts the requests already made, so MembershipRequests(earlier) returns just those that
        // follow the press of the claim button.
        const std::size_t earlier = MembershipRequests().size();
        Press(reward->_claimRewardButton.Get());
        EXPECT_TRUE(Shown(reward->_preloader.Get()));
        // Only the rows that reach the claim: once the request is at the server its reply is still
        // held back for 300 ms, and the gold must not have moved.
        if (c.requests.size() == 3) {
            ASSERT_TRUE(FramesUntil([&] { return MembershipRequests(earlier).size() == 3; }));
            EXPECT_EQ(user->GetGold(), gold);
        }
        // Offline is expected to end with a message, the other rows with the reward popup closing,
        // even when the claim failed.
        ASSERT_TRUE(
            FramesUntil([&] { return popups->GetCurrentActivePopup() == nullptr || !messages.empty(); }));
        EXPECT_EQ(MembershipRequests(earlier), c.requests);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(user->GetGold(), gold + (c.granted ? 200 : 0));
        EXPECT_EQ(user->GetInfiniteLifeTimestamp() > time->GetClientUTCTimestamp(), c.granted);
        // Stamped is wider than granted: "already claimed" stores a claim time without paying out,
        // so the reward stops being offered.
        EXPECT_EQ(user->GetSubscriptionRewardsClaimTimestamp() != 0, c.stamped);
        // Claimable again unless the backend has it.
        EXPECT_EQ(memberships->CheckShowSubscriptionRewardPopupRequirements(), !c.stamped);
        ASSERT_TRUE(bar->ClaimedSubscriptionReward().has_value() == c.granted);
        if (c.granted) {
            // Frozen through the grant, the bars fly the reward in once the popup has gone.
            EXPECT_EQ(goldBar->_goldText->GetText(), goldShown);
            EXPECT_TRUE(Shown(goldBar->_collectGoldItemParent.Get()));
            ASSERT_TRUE(
                FramesUntil([&] { return !goldBar->IsGoldBarFreezed() && !lifeBar->IsLifeBarFreezed(); }));
            EXPECT_NE(goldBar->_goldText->GetText(), goldShown);
        } else {
            // Without a grant the bars must not stay frozen, or the menu would keep showing old
            // amounts.
            EXPECT_FALSE(goldBar->IsGoldBarFreezed());
            EXPECT_FALSE(lifeBar->IsLifeBarFreezed());
            EXPECT_FALSE(Shown(goldBar->_collectGoldItemParent.Get()));
        }
        StandInPopup::OnArrange = nullptr;
        online = true;
        engine.GetWorld().Destroy(*engine.GetWorld().Find("MenuCanvas"));
        ShutDown();
    }
}

}  // namespace
}  // namespace quendle
