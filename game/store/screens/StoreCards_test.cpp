/*
 * Plays the top bar, the warning, the purchase cards and the second store popup through whole
 * frames and checks what the player would see. The shared fixture launches the screens, and a
 * scripted ad service takes the place of the real one, so each test decides when a video is ready
 * and how it ends. Most tests queue a popup, run a few frames for it to open, act on it and run
 * more frames for it to close. Game time moves by frames, while purchase answers need wall-clock
 * time, so the purchase test advances both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/pool/ObjectPools.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/popups/PurchaseResponsePopupArgs.h"
#include "game/store/AdvertisementController.h"
#include "game/store/screens/PurchaseResponsePopup.h"
#include "game/store/screens/PurchaseValidatingPopup.h"
#include "game/store/screens/StorePopup.h"
#include "game/store/screens/StoreScreensFixture.h"
#include "game/store/screens/TopBarUI.h"

namespace quendle {
namespace {

// The ad service as far as the rewarded video goes: ready when the test says, and a shown video
// ends as the test says.
class ScriptedAds final : public AdvertisementController {
public:
    bool loaded = false;
    std::vector<std::string> shown;
    bool IsRewardedVideoLoaded() const override { return loaded; }
    // Only records the placement; the video stays open, so to speak, until the test calls Finish.
    void ShowRewardedVideo(const std::string& location) override { shown.push_back(location); }
    // A watched video raises the reward and then the close, an abandoned one only the close, so
    // tests can tell which event pays the gold.
    void Finish(bool rewarded) {
        if (rewarded) {
            OnRewardedAdRewarded.Invoke();
        }
        OnRewardedAdClosed.Invoke();
    }
};

class StoreCardsTest : public testing::StoreScreensFixture {
protected:
    void SetUp() override {
        LaunchScreens();
        ads = &locator->GetGameObject().AddComponent<ScriptedAds>();
        // Screens find the ad service through the locator, so the swap has to be made before a
        // test opens a popup.
        locator->AdvertisementController = *ads;
    }
    // The second store popup, queued as a flow pointed at its template would.
    StorePopup* OpenStorePopup(ShowStoreLocations location) {
        auto args = std::make_shared<StorePopupArgs>(location, nullptr);
        args->PopupPrefab = popups->StorePopup;
        popups->AddPopupToQueue(args);
        // Gives the queue time to open the popup. The result can be null if it did not, which is
        // why callers assert on it first.
        Frames(3);
        return Active<StorePopup>();
    }

    ScriptedAds* ads = nullptr;
};

TEST_F(StoreCardsTest, TheTopBarsCoinsCountUpByAFifthAndEndOnTheTrueTotal) {
    user->SetUserTrophy(7);
    user->SetGold(100);
    engine::GameObject* object =
        engine.GetWorld().Instantiate(StoreScreensContent::TopBarTemplate, &popups->SafeArea->GetTransform());
    ASSERT_NE(object, nullptr);
    TopBarUI& bar = *object->GetComponent<TopBarUI>();
    Frames(1);
    EXPECT_EQ(bar.TrophyText->GetText(), "7");
    EXPECT_GE(services.Pools().Pool(StoreScreensContent::CoinTemplate).IdleCount(), TopBarUI::PrewarmedCoins);
    bar.UpdateGold();
    EXPECT_EQ(bar.GoldText->GetText(), "100");

    // Frozen before the gold is added, so the counter still shows the old 100 when the coins start
    // to count it up.
    bar.FreezeGoldUI(true);
    user->AddGold(1212);
    bar.UpdateGold();
    EXPECT_EQ(bar.GoldText->GetText(), "100") << "a frozen counter ignores refreshes";
    bar.CollectCoin(1212);
    EXPECT_EQ(bar.CollectAmountText->GetText(), "+1212");
    // Starts with the text on show and adds a text only when it differs from the last, so the list
    // holds each step of the count once, however many frames it stayed.
    std::vector<std::string> seen{bar.GoldText->GetText()};
    for (int step = 0; step < 30; ++step) {
        Frames(1);
        if (bar.GoldText->GetText() != seen.back()) {
            seen.push_back(bar.GoldText->GetText());
        }
    }
    // A fifth of 1212 is 242 in whole numbers, so five coins bring 100 to 1,310. The last step
    // adds the 2 lost to rounding and ends on the profile's 1,312.
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "342", "584", "826", "1,068", "1,310", "1,312"}));
    // The end of the count must lift the freeze by itself; the test never calls
    // FreezeGoldUI(false) for this run.
    EXPECT_FALSE(bar.IsGoldFrozen());
    EXPECT_FALSE(bar.CollectAmountParent->GetGameObject().ActiveSelf());

    // Unfrozen while nothing flies: the profile's gold at once.
    user->SetGold(5);
    // No coins are launched here, so nothing else would refresh the counter: the unfreeze itself
    // has to replace the 1,312 on show with 5.
    bar.FreezeGoldUI(true);
    bar.FreezeGoldUI(false);
    EXPECT_EQ(bar.GoldText->GetText(), "5");
}

TEST_F(StoreCardsTest, TheNoGoldWarningClosesAndOnlyItsStoreButtonAsksForTheStore) {
    int asked = 0;
    popups->OnOpenStoreTriggered.Add([&] { ++asked; });
    // Each row pairs a button with the number of store requests expected after the close, so the
    // close button proves that closing alone asks for nothing.
    for (const auto& [button, expected] :
         std::vector<std::pair<std::string, int>>{{"Body/CloseButton", 0}, {"Body/StoreButton", 1}}) {
        SCOPED_TRACE(button);
        asked = 0;
        popups->ShowNoGoldWarningPopup(std::make_shared<PopupArgs>());
        Frames(3);
        EXPECT_EQ(Press(button), engine::InputResult::Handled);
        // Checked straight after the press, before any frame has run: the request must wait for
        // the popup to close, or the store would be asked for while the warning is still up.
        EXPECT_EQ(asked, 0) << "asked before the warning closed";
        Frames(5);
        EXPECT_FALSE(popups->IsPopupActive());
        EXPECT_EQ(asked, expected);
    }
}

TEST_F(StoreCardsTest, TheProcessingCardGivesWayToTheResultAfterAnAnswerOrItsWait) {
    struct Case {
        const char* name;
        std::chrono::milliseconds verification;
        const char* result;
    };
    SignIn();
    // The delays are wall-clock time. The card's 6 s take 60 frames of 10 ms, about 0.6 s, so an
    // answer held back for 3000 ms comes well after the card has given up.
    for (const Case& c : {Case{"answered", std::chrono::milliseconds(0), "SUCCESS"},
                          Case{"too late", std::chrono::milliseconds(3000), "FAIL"}}) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, because the wait further down ends as soon as this list has an
        // entry; one left from the first case would end it at once.
        successes.clear();
        Answer(0, c.verification);
        const int gold = user->GetGold();
        popups->ShowPurchaseValidationPopup(std::make_shared<PopupArgs>());
        Frames(2);
        ASSERT_NE(Active<PurchaseValidatingPopup>(), nullptr);
        purchases->BuyProduct(ProductTypes::Gold500);
        // Frames of 0.1 s of game time, each given 10 ms of the wall clock for the peer to answer
        // in, until the card has gone: the 6 s wait passes in 0.6 s of the wall clock.
        int frames = 0;
        // The limit of 100 frames is 10 s of game time, more than the card's wait, so a card that
        // never hands over fails the assertion below instead of looping forever.
        while (Active<PurchaseResponsePopup>() == nullptr && frames++ < 100) {
            Frames(1);
            // The condition is never true, so the pump uses its full 10 ms in each frame.
            Pump([] { return false; }, std::chrono::milliseconds(10));
        }
        auto* card = Active<PurchaseResponsePopup>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->PurchaseResponseText->GetText(), c.result);
        // The backdrop must stay on while one card replaces the other; it is expected to go only
        // after the result card is closed.
        EXPECT_TRUE(popups->DarkImage->GetGameObject().ActiveSelf());
        Frames(3);
        EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
        // A late success is still granted, and no second card follows.
        ASSERT_TRUE(FramesUntil(
            [&] {
                Pump([] { return false; }, std::chrono::milliseconds(20));
                return !successes.empty();
            },
            400));
        Frames(10);
        // Exactly 500 more than before the purchase, in both cases: a late answer is still paid,
        // and neither case is paid twice.
        EXPECT_EQ(user->GetGold(), gold + 500);
        EXPECT_FALSE(popups->IsPopupActive());
        EXPECT_FALSE(popups->DarkImage->GetGameObject().ActiveSelf());
    }
}

TEST_F(StoreCardsTest, TheResultCardShowsEachOutcomesTextAndColour) {
    for (const bool success : {true, false}) {
        popups->ShowPurchaseResponsePopup(std::make_shared<PurchaseResponsePopupArgs>(success));
        Frames(3);
        auto* card = Active<PurchaseResponsePopup>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->PurchaseResponseText->GetText(), success ? "SUCCESS" : "FAIL");
        EXPECT_EQ(card->PurchaseResponseImage->GetColor(), success ? card->SuccessColor : card->FailColor);
        // Both colours default to white. If the scene left them equal, the colour check above
        // would pass even for a card that ignored the outcome.
        EXPECT_NE(card->SuccessColor, card->FailColor);
        // Closed without its button, so the next pass starts with no card open and Active finds
        // the new one.
        popups->CloseActivePopupImmediate(nullptr);
        Frames(1);
    }
}

TEST_F(StoreCardsTest, TheSecondStorePopupSellsItsFourPacksAndMovesItsSlotsUpForEachHiddenOne) {
    struct Case {
        const char* name;
        ShowStoreLocations location;
        bool member;
        int hidden;  // the rewarded-gold slot always counts
        bool membershipHidden;
    };
    // The level case is not a member yet hides the membership slot, so the place the popup opens
    // from can hide it as well as a subscription.
    for (const Case& c : {Case{"menu", ShowStoreLocations::MainMenu, false, 1, false},
                          Case{"menu, member", ShowStoreLocations::MainMenu, true, 2, true},
                          Case{"level", ShowStoreLocations::EndGame, false, 3, true}}) {
        SCOPED_TRACE(c.name);
        // The same user serves every case, so the type is set both ways; otherwise the member case
        // would carry over into the level case.
        user->SetSubscriptionType(c.member ? SubscriptionTypes::SubscriptionMonthlyCheap
                                           : SubscriptionTypes::None);
        StorePopup* popup = OpenStorePopup(c.location);
        ASSERT_NE(popup, nullptr);
        // The card loses one slot height for each hidden slot: two for a member in the menu, three
        // in a level. The shadow has to shrink with it.
        EXPECT_EQ(popup->_background->SizeDelta(),
                  (engine::Vector2{StorePopup::CardWidth,
                                   StorePopup::CardHeight - StorePopup::SlotHeight * c.hidden}));
        EXPECT_EQ(popup->_shadow->SizeDelta(), popup->_background->SizeDelta());
        EXPECT_FALSE(Shown("Body/Background/RewardedGoldItem"));
        const float freeGoldAt =
            popup->_freeGoldItem->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
        // The free gold slot sits below the membership slot. With that hidden it moves up to
        // -1700; with it shown it stays one slot height lower.
        EXPECT_FLOAT_EQ(freeGoldAt, c.membershipHidden ? -1700.0f : -1700.0f - StorePopup::SlotHeight);
        // Prices are matched by index, so the text list must keep the order of PopupProducts, or a
        // pack would show another pack's price.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(popup->_goldPriceTextList[i]->GetText(),
                      purchases->GetProductPriceString(StorePopup::PopupProducts()[i].second));
        }
        popups->CloseActivePopupImmediate(nullptr);
        Frames(1);
    }
}

TEST_F(StoreCardsTest, TheSecondStorePopupsVideoButtonFollowsTheAdAndAWatchedVideoGives25Gold) {
    StorePopup* popup = OpenStorePopup(ShowStoreLocations::MainMenu);
    ASSERT_NE(popup, nullptr);
    // No ad is loaded yet, so the popup opens with the button off and the preloader in its place.
    EXPECT_FALSE(popup->_watchRewardedButton->Interactable());
    EXPECT_TRUE(popup->_watchRewardedPreloader->ActiveSelf());
    ads->loaded = true;
    // Refreshed once a second of game time.
    Frames(11);
    EXPECT_TRUE(popup->_watchRewardedButton->Interactable());
    EXPECT_FLOAT_EQ(popup->_watchRewardedImage->Alpha(), 1.0f);
    EXPECT_TRUE(popup->_watchRewardedIcon->ActiveSelf());
    EXPECT_FALSE(popup->_watchRewardedPreloader->ActiveSelf());
    const int gold = user->GetGold();
    popup->OnWatchRewardedClicked();
    // The placement name comes from the location the popup was opened with.
    EXPECT_EQ(ads->shown, std::vector<std::string>{"MainMenu"});
    // The button goes off as soon as a video is asked for, although the service still reports one
    // as loaded.
    EXPECT_FALSE(popup->_watchRewardedButton->Interactable());
    // Closing the video early must pay nothing. The second run, ended with a reward, then has to
    // add the amount exactly once.
    ads->Finish(false);
    EXPECT_EQ(user->GetGold(), gold);
    popup->OnWatchRewardedClicked();
    ads->Finish(true);
    EXPECT_EQ(user->GetGold(), gold + StorePopup::RewardedGoldAmount);
    ads->loaded = false;
    Frames(11);
    // Without an ad the image is dimmed to 160 of 255, about 0.63, and not hidden.
    EXPECT_FLOAT_EQ(popup->_watchRewardedImage->Alpha(), 160.0f / 255.0f);
}

}  // namespace
}  // namespace quendle
