/*
 * Drives the store page and the free gold claim through button presses and checks what the player
 * sees against the user's stored state. The page tests launch the screens themselves, since some
 * need a store that starts late or cancels; the free gold tests share one launch and sign-in. A
 * typical test scripts the backend's answer, opens the page, presses a button and runs frames
 * until the outcome arrives. Only then does it compare gold, spinner, slots and request counts, so
 * the scripting has to come before the press.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/meta/popups/StandInPopups.h"
#include "game/meta/shared_popups/MessagePopup.h"
#include "game/records/ReturnCodes.h"
#include "game/store/screens/StoreScreensFixture.h"

namespace quendle {
namespace {

using testing::UserId;

// Has no SetUp of its own: each test calls LaunchScreens with the store settings it needs.
class StorePageTest : public testing::StoreScreensFixture {};

TEST_F(StorePageTest, SlotsFollowTheLocationTheMembershipAndTheBeginnerBundle) {
    struct Case {
        const char* name;
        ShowStoreLocations location;
        bool member;
        bool bundleBought;
        bool membershipSlot;
        bool freeGoldSlot;
    };
    LaunchScreens();
    // The two menu locations show the free gold slot, and the membership slot too unless the user
    // is a member. The other locations show neither. The beginner bundle depends only on whether
    // it was bought, whatever the location.
    for (const Case& c :
         {Case{"menu", ShowStoreLocations::MainMenu, false, false, true, true},
          Case{"menu, member", ShowStoreLocations::MainMenu, true, false, false, true},
          Case{"life popup in the menu", ShowStoreLocations::LifeMainMenu, false, true, true, true},
          Case{"level's end", ShowStoreLocations::EndGame, false, false, false, false},
          Case{"life popup in a level", ShowStoreLocations::LifeInGame, false, false, false, false},
          Case{"power-up", ShowStoreLocations::PowerUp, false, true, false, false},
          Case{"end page", ShowStoreLocations::EndPage, true, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // The user's state is set before the page opens, so the page shows the right slots from
        // the start.
        user->SetSubscriptionType(c.member ? SubscriptionTypes::SubscriptionWeeklyCheap
                                           : SubscriptionTypes::None);
        user->SetBeginnerBundlePurchased(c.bundleBought);
        ASSERT_NE(OpenPage(c.location), nullptr);
        const std::string list = "Body/ScrollView/Content/";
        EXPECT_EQ(Shown(list + "SubscriptionItem"), c.membershipSlot);
        EXPECT_EQ(Shown(list + "FreeGoldItem"), c.freeGoldSlot);
        EXPECT_EQ(Shown(list + "BeginnerBundleItem"), !c.bundleBought);
        EXPECT_TRUE(Shown(list + "GoldPacks/Gold8000"));
        EXPECT_TRUE(Shown(list + "Bundles/LegendaryBundle"));
        // With the membership slot hidden, the list gets a top padding of its own; with the slot
        // shown, it must have a different one.
        const float top = Page()->_verticalLayoutGroup->Padding().top;
        if (!c.membershipSlot) {
            EXPECT_EQ(top, StorePage::HiddenMembershipTopPadding);
        } else {
            EXPECT_NE(top, StorePage::HiddenMembershipTopPadding);
        }
        // Closes the page at once, so that the next case opens its own page with its own location
        // and user state.
        popups->CloseActivePopupImmediate(nullptr);
        Frames(1);
    }
}

TEST_F(StorePageTest, PricesComeOnlyFromTheStoreAndArriveWhenItInitialisesWhileThePageIsOpen) {
    device::StoreSettings late = testing::PricedStore();
    // A one-second delay leaves the store uninitialised while the page opens, which the assertion
    // after the launch confirms.
    late.initialize.delaySeconds = 1.0;
    LaunchScreens(late);
    ASSERT_FALSE(purchases->IsInitialized());
    StorePage* page = OpenPage(ShowStoreLocations::MainMenu);
    ASSERT_NE(page, nullptr);
    // Guards the loop below, which indexes the labels and the page's products in parallel up to
    // 12.
    ASSERT_EQ(page->_goldPriceTextList.size(), 12U);
    // Until the store has initialised there is no price to show, so the label carries this text
    // instead.
    EXPECT_EQ(TextOf("Body/ScrollView/Content/GoldPacks/Gold150/Price"), "BUY");
    ASSERT_TRUE(FramesUntil([&] { return purchases->IsInitialized(); }, 2000));
    Frames(1);
    // Collects the distinct texts: if two labels showed the same price, the set would end up with
    // fewer than 12 entries.
    std::set<std::string> prices;
    for (std::size_t i = 0; i < 12; ++i) {
        const char* id = StorePage::PageProducts()[i].second;
        EXPECT_EQ(page->_goldPriceTextList[i]->GetText(), purchases->GetProductPriceString(id)) << id;
        prices.insert(page->_goldPriceTextList[i]->GetText());
    }
    EXPECT_EQ(prices.size(), 12U) << "each label shows its own product's price";
    EXPECT_EQ(TextOf("Body/ScrollView/Content/GoldPacks/Gold150/Price"),
              purchases->GetProductPriceString("quendle.gold150"));
}

TEST_F(StorePageTest, ABuyHoldsThePageBehindTheSpinnerUntilItsOutcomeAndTheCoinsCountUpInRealTime) {
    LaunchScreens();
    SignIn();
    user->SetGold(40);
    // The answer is held back for 400 ms, so the checks below see the page while the purchase is
    // still pending.
    Answer(0, std::chrono::milliseconds(400));
    ASSERT_NE(OpenPage(ShowStoreLocations::MainMenu), nullptr);
    EXPECT_EQ(TextOf("Body/GoldText"), "40");
    EXPECT_EQ(Press("Body/ScrollView/Content/GoldPacks/Gold8000"), engine::InputResult::Handled);
    EXPECT_TRUE(Page()->IsSpinnerShown());
    EXPECT_FALSE(Page()->GetComponent<engine::CanvasGroup>()->Interactable());
    // The whole page is blocked through its canvas group, so neither closing nor a second purchase
    // gets through before the outcome.
    EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::NotInteractable);
    EXPECT_EQ(Press("Body/ScrollView/Content/GoldPacks/Gold150"), engine::InputResult::NotInteractable);
    // A stopped level's time scale holds no real-time animation back.
    engine::Time::SetTimeScale(0.0);
    ASSERT_TRUE(FramesUntil([&] { return !successes.empty(); }));
    EXPECT_FALSE(Page()->IsSpinnerShown());
    EXPECT_TRUE(Page()->GetComponent<engine::CanvasGroup>()->Interactable());
    // The 40 gold from before plus the 8000 bought.
    EXPECT_EQ(user->GetGold(), 8040);
    EXPECT_EQ(TextOf("Body/CollectAmount"), "+8000");
    // The counter covers the 8000 in five equal steps of 1600, from 40 over 1,640 up to 8,040. It
    // still reads 40 when the success arrives, so the whole climb is caught.
    EXPECT_EQ(CounterWhile(25),
              (std::vector<std::string>{"40", "1,640", "3,240", "4,840", "6,440", "8,040"}));
    EXPECT_EQ(Page()->ShownGold(), 8040);
}

TEST_F(StorePageTest, GoldSpentWhileThePageIsOpenCountsTheCounterDown) {
    LaunchScreens();
    user->SetGold(1000);
    ASSERT_NE(OpenPage(ShowStoreLocations::EndPage), nullptr);
    // Gold is taken straight from the user, not through the page, so the page has to notice the
    // change itself. The 500 goes in five steps of 100, with the amount shown as negative.
    user->ConsumeGold(500);
    EXPECT_EQ(TextOf("Body/CollectAmount"), "-500");
    EXPECT_EQ(CounterWhile(25), (std::vector<std::string>{"1000", "900", "800", "700", "600", "500"}));
}

TEST_F(StorePageTest, AFailedPurchaseOnlyHidesTheSpinnerAlsoForAClickInTheFrameThePageAppears) {
    device::StoreSettings cancelling = testing::PricedStore();
    cancelling.purchaseOutcome = "UserCancelled";
    LaunchScreens(cancelling);
    SignIn();
    const int gold = user->GetGold();
    // Shows the page directly instead of through OpenPage, which would let three frames pass. The
    // press below thus lands before the page has seen a single frame.
    popups->ShowStorePage(std::make_shared<StorePopupArgs>(ShowStoreLocations::PowerUp, nullptr));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Press("Body/ScrollView/Content/Bundles/MegaBundle"), engine::InputResult::Handled);
    EXPECT_TRUE(Page()->IsSpinnerShown());
    ASSERT_TRUE(FramesUntil([&] { return !failures.empty(); }));
    // After the cancelled purchase the gold is unchanged and the close button reacts again, so the
    // page is no longer blocked.
    EXPECT_FALSE(Page()->IsSpinnerShown());
    EXPECT_EQ(user->GetGold(), gold);
    EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
}

TEST_F(StorePageTest, TheBeginnerBundleSlotGoesAsSoonAsItIsBoughtAndStaysGone) {
    LaunchScreens();
    SignIn();
    Answer(0);
    ASSERT_NE(OpenPage(ShowStoreLocations::MainMenu), nullptr);
    EXPECT_EQ(Press("Body/ScrollView/Content/BeginnerBundleItem/BeginnerBundle"),
              engine::InputResult::Handled);
    ASSERT_TRUE(FramesUntil([&] { return !successes.empty(); }));
    // No extra frame is run after the success, so the slot must already be gone by the time the
    // purchase is reported.
    EXPECT_FALSE(Shown("Body/ScrollView/Content/BeginnerBundleItem"));
    EXPECT_TRUE(user->IsBeginnerBundlePurchased());
    EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
    Frames(5);
    // A newly opened page takes the purchase from the user's state, so the slot stays hidden at
    // another menu location too.
    ASSERT_NE(OpenPage(ShowStoreLocations::LifeMainMenu), nullptr);
    EXPECT_FALSE(Shown("Body/ScrollView/Content/BeginnerBundleItem"));
}

TEST_F(StorePageTest, TheCloseButtonRunsTheOpenersCloseActionWithTheBackdropOff) {
    LaunchScreens();
    int closed = 0;
    ASSERT_NE(OpenPage(ShowStoreLocations::LifeInGame, [&] { ++closed; }), nullptr);
    EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
    // The second press comes before any frame has passed and is still handled, yet the opener's
    // action must run only once.
    EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
    Frames(5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popups->IsPopupActive());
    EXPECT_FALSE(popups->DarkImage->GetGameObject().ActiveSelf());
}

TEST_F(StorePageTest, TheMembershipEntryHandsOverToTheAdvancedOffer) {
    LaunchScreens();
    std::vector<std::string> opened;
    testing::StandInPopup::Opened = &opened;
    testing::UseStandIn(engine.GetWorld().Templates(), popups->SubscriptionAdvancedOfferPopup,
                        "SubscriptionAdvancedOfferPopup");
    ASSERT_NE(OpenPage(ShowStoreLocations::MainMenu), nullptr);
    EXPECT_EQ(Press("Body/ScrollView/Content/SubscriptionItem/SubscriptionButton"),
              engine::InputResult::Handled);
    Frames(5);
    testing::StandInPopup::Opened = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"SubscriptionAdvancedOfferPopup"});
    // The active popup is no longer a store page, so the cast in Page gives null.
    EXPECT_EQ(Page(), nullptr);
}

// Free gold against the loopback backend.

class FreeGoldTest : public testing::StoreScreensFixture {
protected:
    void SetUp() override {
        LaunchScreens();
        SignIn();
        Frames(1);
    }
    int Now() const { return time->GetClientUTCTimestamp(); }
    // Makes one claim and returns the result it raised. The gold must be due, since a claim that
    // is not due raises nothing and the wait would fail.
    bool Claim() {
        bool answered = false;
        bool result = false;
        // Subscribes before claiming, so an answer raised during the call itself is caught too.
        const auto token = freeGold->OnFreeGoldClaimed.Add([&](bool claimed) {
            answered = true;
            result = claimed;
        });
        freeGold->ClaimFreeGold();
        EXPECT_TRUE(FramesUntil([&] { return answered; }));
        // The handler refers to this function's local variables, so it has to be removed before
        // they go out of scope.
        freeGold->OnFreeGoldClaimed.Remove(token);
        return result;
    }
};

TEST_F(FreeGoldTest, EachAnswerKindSetsGoldAndTheNextClaimAsItSays) {
    struct Case {
        const char* name;
        int code;
        int remaining;
        bool signedReply;
        int gold;
        int wait;  // the next claim time from now; -1: unchanged
        bool result;
    };
    // A grant gives 25 gold and a wait of 21600 seconds, which is six hours. Code 5 also counts as
    // a success but gives no gold, and its remaining time is limited to 0 up to 21600: 100 stays
    // 100, -300 becomes 0 and INT_MAX becomes 21600. A refused or unsigned answer changes neither
    // gold nor the next claim time.
    for (const Case& c :
         {Case{"granted", 0, 0, true, 25, 21600, true}, Case{"granted before", 5, 100, true, 0, 100, true},
          Case{"granted before, a negative count", 5, -300, true, 0, 0, true},
          Case{"granted before, past any wait", 5, INT_MAX, true, 0, 21600, true},
          Case{"refused", static_cast<int>(ReturnCodes::MissingUserId), 0, true, 0, -1, false},
          Case{"forged", 0, 0, false, 0, -1, false}}) {
        SCOPED_TRACE(c.name);
        // Five seconds in the past makes the claim due, and gives the failing cases a known time
        // that must stay as it is.
        user->SetFreeGoldNextClaimTimestamp(Now() - 5);
        if (c.signedReply) {
            AnswerClaim(c.code, c.remaining);
        } else {
            // The same success code as a grant, but without a signature, so it must not be taken
            // as one.
            server.Script(
                "/app/claimFreeGold",
                {200, "application/json", {}, R"({"salt":"1","serverReturnCode":0,"serverTimestamp":1})"});
        }
        const int gold = user->GetGold();
        const int before = user->GetFreeGoldNextClaimTimestamp();
        EXPECT_EQ(Claim(), c.result);
        EXPECT_EQ(user->GetGold(), gold + c.gold);
        EXPECT_EQ(user->GetFreeGoldNextClaimTimestamp(), c.wait < 0 ? before : Now() + c.wait);
    }
    // Not due: nothing is asked and nothing is raised.
    const int asked = Count("/app/claimFreeGold");
    int raised = 0;
    freeGold->OnFreeGoldClaimed.Add([&](bool) { ++raised; });
    // One minute ahead, so the gold is not due and the claim below must end without a request or
    // an event.
    user->SetFreeGoldNextClaimTimestamp(Now() + 60);
    EXPECT_FALSE(freeGold->IsFreeGoldClaimable());
    EXPECT_EQ(freeGold->GetRemainingTimestampToNextFreeGold(), 60);
    freeGold->ClaimFreeGold();
    Frames(10);
    EXPECT_EQ(Count("/app/claimFreeGold"), asked);
    EXPECT_EQ(raised, 0);
}

TEST_F(FreeGoldTest, TheSlotClaimsCountsTheCoinsInHidesTheBadgeAndCountsDownOnceASecond) {
    session->SetMainMenuShowAmount(1);
    user->SetFreeGoldNextClaimTimestamp(0);
    user->SetGold(10);
    Frames(1);
    // The gold set above is a change the backend does not know yet. This makes sure that the claim
    // really has something to synchronise first.
    ASSERT_FALSE(sync->IsUserFullySynced());
    AnswerClaim(0);
    ASSERT_NE(OpenPage(ShowStoreLocations::MainMenu), nullptr);
    const std::string button = "Body/ScrollView/Content/FreeGoldItem/FreeGoldButton";
    EXPECT_TRUE(Shown(button + "/Warning"));
    EXPECT_TRUE(Shown(button + "/Claim"));
    EXPECT_FALSE(Shown(button + "/Countdown/Label"));
    server.Script("/app/syncUserData",
                  Signed(R"({"salt":"3","serverReturnCode":0,"serverTimestamp":1,"country":"de"})", UserId));
    EXPECT_EQ(Press(button), engine::InputResult::Handled);
    EXPECT_TRUE(Page()->IsSpinnerShown());
    // The 10 gold from before plus the 25 granted.
    ASSERT_TRUE(FramesUntil([&] { return user->GetGold() == 35; }));
    Frames(1);
    EXPECT_FALSE(Page()->IsSpinnerShown());
    EXPECT_EQ(Count("/app/syncUserData"), 1) << "the gold change was not synchronised first";
    // The 25 coins are counted in five steps of 5.
    EXPECT_EQ(CounterWhile(20), (std::vector<std::string>{"10", "15", "20", "25", "30", "35"}));
    EXPECT_FALSE(Shown(button + "/Warning"));
    EXPECT_FALSE(Shown(button + "/Claim"));
    EXPECT_TRUE(Shown(button + "/Countdown/Label"));
    // While the countdown runs the button takes no press, so the gold cannot be claimed again
    // early.
    EXPECT_EQ(Press(button), engine::InputResult::NotInteractable);
    // The countdown moves once per second of real time, also while the level's time stands.
    engine::Time::SetTimeScale(0.0);
    std::vector<std::pair<int, std::string>> changes;
    std::string shown = TextOf(button + "/Countdown");
    // The full wait of 21600 seconds, written as hours, minutes and seconds.
    EXPECT_EQ(shown, "06:00:00");
    // Forty steps of 100 ms move the clock by four seconds, enough for at least three changes of
    // the text.
    for (int step = 0; step < 40; ++step) {
        clock.Advance(std::chrono::milliseconds(100));
        Frames(1);
        if (TextOf(button + "/Countdown") != shown) {
            shown = TextOf(button + "/Countdown");
            changes.emplace_back(step, shown);
        }
    }
    ASSERT_GE(changes.size(), 3U);
    // Ten steps of 100 ms lie between two changes, so the text moves exactly once a second. The
    // first change is left out, as it may come after part of a second.
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].first - changes[i - 1].first, 10) << changes[i].second;
    }
    // Only the hours and minutes are compared, because the last second reached depends on where
    // within a second the loop began.
    EXPECT_EQ(changes.back().second.substr(0, 6), "05:59:");
}

TEST_F(FreeGoldTest, OfflineThePageClosesAndSaysSo) {
    user->SetFreeGoldNextClaimTimestamp(0);
    ASSERT_NE(OpenPage(ShowStoreLocations::MainMenu), nullptr);
    // The connection goes only after the page has opened, so it is the press that finds it
    // missing. The page gives way to the message, and no claim is sent.
    online = false;
    EXPECT_EQ(Press("Body/ScrollView/Content/FreeGoldItem/FreeGoldButton"), engine::InputResult::Handled);
    Frames(5);
    auto* message = Active<MessagePopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageText->GetText(), "No Internet!");
    EXPECT_EQ(Count("/app/claimFreeGold"), 0);
}

TEST_F(FreeGoldTest, AFailedSyncOrClaimLeavesThePageUsableAndTheGoldClaimable) {
    struct Case {
        const char* name;
        bool syncFails;
    };
    for (const Case& c : {Case{"sync fails", true}, Case{"claim fails", false}}) {
        SCOPED_TRACE(c.name);
        user->SetFreeGoldNextClaimTimestamp(0);
        // Without a pending change the claim would not need a synchronisation first, and the case
        // where that fails would test nothing.
        user->SetGold(user->GetGold() + 1);  // a change not yet synchronised
        server.Script("/app/syncUserData",
                      c.syncFails
                          ? peers::ScriptedReply{500, "application/json", {}, "{}"}
                          : Signed(R"({"salt":"3","serverReturnCode":0,"serverTimestamp":1})", UserId));
        server.Script("/app/claimFreeGold", {500, "application/json", {}, "{}"});
        const int gold = user->GetGold();
        // The count runs on over both cases, so each one compares with its own starting value.
        const int claims = Count("/app/claimFreeGold");
        ASSERT_NE(OpenPage(ShowStoreLocations::MainMenu), nullptr);
        EXPECT_EQ(Press("Body/ScrollView/Content/FreeGoldItem/FreeGoldButton"), engine::InputResult::Handled);
        ASSERT_TRUE(FramesUntil([&] { return !Page()->IsSpinnerShown(); }));
        // A failed synchronisation stops the claim before it is sent, so the count stays;
        // otherwise exactly one claim goes out and fails.
        EXPECT_EQ(Count("/app/claimFreeGold"), claims + (c.syncFails ? 0 : 1));
        EXPECT_EQ(user->GetGold(), gold);
        EXPECT_TRUE(freeGold->IsFreeGoldClaimable());
        // The second press being handled shows that the failure has unblocked the button and that
        // the gold can be tried again on the same page.
        EXPECT_EQ(Press("Body/ScrollView/Content/FreeGoldItem/FreeGoldButton"), engine::InputResult::Handled);
        ASSERT_TRUE(FramesUntil([&] { return !Page()->IsSpinnerShown(); }));
        EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
        Frames(5);
        EXPECT_FALSE(popups->IsPopupActive());
    }
}

}  // namespace
}  // namespace quendle
