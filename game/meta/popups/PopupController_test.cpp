#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/crash_log/CrashLog.h"
#include "engine/time/Time.h"
#include "game/meta/popups/FacebookAlertPopupArgs.h"
#include "game/meta/popups/LevelResultPopupArgs.h"
#include "game/meta/popups/LifePopupArgs.h"
#include "game/meta/popups/PopupFixture.h"
#include "game/meta/popups/StorePopupArgs.h"

namespace quendle {
namespace {

class PopupControllerTest : public testing::PopupFixture {
protected:
    PopupControllerTest() { controller->MessagePopup = TemplateName; }
};

TEST_F(PopupControllerTest, ThreeRequestsShowOneAtATimeInOrderWithTheBackdropOnUntilTheLastCloses) {
    ShowMessage("first");
    ShowMessage("second");
    ShowMessage("third");
    EXPECT_EQ(ActiveMessage(), "first");
    EXPECT_EQ(controller->QueuedCount(), 2);
    EXPECT_TRUE(DarkOn());

    for (const char* next : {"second", "third"}) {
        SCOPED_TRACE(next);
        StepSeconds(0.3);
        controller->CloseActivePopup(true, nullptr);
        StepSeconds(0.1);
        EXPECT_NE(ActiveMessage(), next) << "shown before the fade out ended";
        StepSeconds(0.15);
        EXPECT_EQ(ActiveMessage(), next);
        EXPECT_TRUE(DarkOn());
    }
    StepSeconds(0.3);
    controller->CloseActivePopup(true, nullptr);
    StepSeconds(0.3);
    EXPECT_FALSE(controller->IsPopupActive());
    EXPECT_FALSE(DarkOn());
    EXPECT_EQ(PopupCount(), 0);
    const std::vector<std::string> arranged = [this] {
        std::vector<std::string> lines;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(lines),
                     [](const std::string& line) { return line.starts_with("arrange:"); });
        return lines;
    }();
    EXPECT_EQ(arranged, (std::vector<std::string>{"arrange:first", "arrange:second", "arrange:third"}));
}

TEST_F(PopupControllerTest, TheNextPopupIsActiveWhenTheClosersCompletionRunsAndItsOwnRequestQueuesBehind) {
    ShowMessage("first");
    StepSeconds(0.3);
    std::string activeInCompletion;
    controller->CloseActivePopup(true, [this, &activeInCompletion] {
        activeInCompletion = ActiveMessage();
        ShowMessage("from completion");
    });
    StepSeconds(0.05);
    ShowMessage("made during the hide");  // waits: the hiding popup still counts as active
    EXPECT_EQ(ActiveMessage(), "first");
    StepSeconds(0.25);

    EXPECT_EQ(activeInCompletion, "made during the hide");
    EXPECT_EQ(ActiveMessage(), "made during the hide");
    EXPECT_EQ(controller->QueuedCount(), 1);
    StepSeconds(0.3);
    controller->CloseActivePopup(true, nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(ActiveMessage(), "from completion");
}

TEST_F(PopupControllerTest, TheBackdropStaysWhenAPopupHandsOverAndGoesWhenItEndsTheExchange) {
    // Handing over: closed without the backdrop, the next popup queued from the close action.
    ShowMessage("menu", [this] { ShowMessage("handed over"); });
    StepSeconds(0.3);
    std::vector<bool> darkWhileHandingOver;
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame,
                                     [&] { darkWhileHandingOver.push_back(DarkOn()); });
    controller->CloseActivePopup(false, [this] { ShowMessage("handed over"); });
    StepSeconds(0.3);
    engine.RemoveHook(watch);
    EXPECT_EQ(ActiveMessage(), "handed over");
    EXPECT_TRUE(std::all_of(darkWhileHandingOver.begin(), darkWhileHandingOver.end(), [](bool on) {
        return on;
    })) << "the backdrop blinked off between the two popups";

    // Ending the exchange hides it.
    controller->CloseActivePopup(true, nullptr);
    StepSeconds(0.3);
    EXPECT_FALSE(DarkOn());

    // A close without the backdrop and nothing queued leaves it on, also through an immediate
    // close with no popup; closing with nothing active runs the completion at once.
    ShowMessage("last");
    StepSeconds(0.3);
    controller->CloseActivePopup(false, nullptr);
    StepSeconds(0.3);
    EXPECT_FALSE(controller->IsPopupActive());
    EXPECT_TRUE(DarkOn());
    bool ran = false;
    controller->CloseActivePopup(true, [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(DarkOn());
    controller->CloseActivePopupImmediate(nullptr);
    EXPECT_TRUE(DarkOn());
}

TEST_F(PopupControllerTest, AnimationsRunOnRealTimeWhateverTheTimeScale) {
    for (double scale : {0.0, 1.0, 4.0}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        ShowMessage("scaled");
        testing::JournalPopup* popup = Active();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 0.0f);
        EXPECT_FLOAT_EQ(popup->Alpha(), 0.0f);
        StepSeconds(0.12);
        EXPECT_GT(popup->Alpha(), 0.3f);
        EXPECT_LT(popup->Alpha(), 1.0f);
        StepSeconds(0.15);
        EXPECT_FLOAT_EQ(popup->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "scaled:scaled"), 1);

        controller->CloseActivePopup(true, nullptr);
        StepSeconds(0.1);
        EXPECT_TRUE(controller->IsPopupActive());
        EXPECT_GT(popup->GetTransform().LocalScale().x, 0.0f);
        StepSeconds(0.12);
        EXPECT_FALSE(controller->IsPopupActive());
        journal.clear();
    }
    engine::Time::SetTimeScale(1.0);
}

TEST_F(PopupControllerTest, TheStorePageOnlyFadesInAndKeepsItsTemplatesScale) {
    controller->StorePage = TemplateName;
    controller->ShowStorePopup(std::make_shared<StorePopupArgs>(ShowStoreLocations::MainMenu, nullptr));
    ASSERT_NE(Active(), nullptr);
    EXPECT_FLOAT_EQ(Active()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Active()->Alpha(), 0.0f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Active()->Alpha(), 1.0f);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.starts_with("scaled:"); }),
              0);
}

TEST_F(PopupControllerTest, ArrangeRunsAfterTheCreationCallbacksAndBeforeStart) {
    ShowMessage("text");
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"awake:", "arrange:text", "start:text"}));
}

TEST_F(PopupControllerTest, ARequestMadeWhileAPopupIsBeingArrangedWaitsBehindIt) {
    bool once = true;
    controller->SafeArea->GetWorld().Templates().Register("Requesting", [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& popup = root.AddComponent<testing::JournalPopup>();
        popup.OnArrange = [this, &once] {
            if (std::exchange(once, false)) {
                ShowMessage("nested");
            }
        };
    });
    controller->MessagePopup = "Requesting";
    ShowMessage("outer");
    EXPECT_EQ(ActiveMessage(), "outer");
    EXPECT_EQ(controller->QueuedCount(), 1);
    EXPECT_EQ(PopupCount(), 1);
    StepSeconds(0.3);
    controller->CloseActivePopup(true, nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(ActiveMessage(), "nested");
}

TEST_F(PopupControllerTest, ASecondCloseDuringTheHideJoinsItAndThePopupClosesOnce) {
    ShowMessage("first");
    ShowMessage("second");
    StepSeconds(0.3);
    int firstDone = 0;
    int secondDone = 0;
    controller->CloseActivePopup(false, [&] { ++firstDone; });
    StepSeconds(0.1);
    controller->CloseActivePopup(true, [&] { ++secondDone; });
    StepSeconds(0.2);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(ActiveMessage(), "second") << "the second request must not close the next popup";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hiding:first"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroyed:first"), 1);
}

TEST_F(PopupControllerTest, TheImmediateCloseDestroysAtOnceWithoutTheHideAndShowsWhatIsQueued) {
    ShowMessage("first");
    ShowMessage("second");
    StepSeconds(0.3);
    bool ran = false;
    controller->CloseActivePopupImmediate([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(ActiveMessage(), "second");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroyed:first"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hiding:first"), 0);

    // Emptying the queue first, as a scene change does, leaves nothing and the backdrop off,
    // also when the popup was in the middle of its hide.
    ShowMessage("third");
    controller->CloseActivePopup(false, nullptr);
    StepSeconds(0.1);
    controller->ClearPopupQueue();
    controller->CloseActivePopupImmediate(nullptr);
    EXPECT_FALSE(controller->IsPopupActive());
    EXPECT_FALSE(DarkOn());
    StepSeconds(0.3);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(controller->IsPopupActive());
}

TEST_F(PopupControllerTest, EveryShowWritesItsBreadcrumbAndQueuesItsKindsTemplate) {
    GiveEveryKindATemplate();
    struct Case {
        const char* breadcrumb;
        std::function<void()> show;
    };
    PopupController& c = *controller;
    const auto plain = [] { return std::make_shared<PopupArgs>(); };
    const auto result = [] {
        return std::make_shared<LevelResultPopupArgs>(3, LevelEndPopupType::LevelSuccess);
    };
    const std::vector<Case> cases = {
        {"ShowRateUsPopup",
         [&] { c.ShowRateUsPopup(std::make_shared<RateUsPopupArgs>(true, nullptr, nullptr, nullptr)); }},
        {"ShowSuggestionPopup", [&] { c.ShowSuggestionPopup(plain()); }},
        {"ShowNoConnectionPopup", [&] { c.ShowNoConnectionPopup(plain()); }},
        {"ShowTournamentPopup",
         [&] { c.ShowTournamentPopup(std::make_shared<TournamentPopupArgs>(nullptr)); }},
        {"ShowFacebookAlertPopup",
         [&] { c.ShowFacebookAlertPopup(std::make_shared<FacebookAlertPopupArgs>("t", "u", "p", "n", 4)); }},
        {"ShowNoGoldWarningPopup", [&] { c.ShowNoGoldWarningPopup(plain()); }},
        {"ShowPurchaseValidationPopup", [&] { c.ShowPurchaseValidationPopup(plain()); }},
        {"ShowPurchaseResponsePopup",
         [&] { c.ShowPurchaseResponsePopup(std::make_shared<PurchaseResponsePopupArgs>(true)); }},
        {"ShowBrickPopup", [&] { c.ShowBrickPopup(std::make_shared<BrickPopupArgs>(12, nullptr, nullptr)); }},
        {"ShowLevelFailedPopup", [&] { c.ShowLevelFailedPopup(result()); }},
        {"ShowLevelSuccessPopup", [&] { c.ShowLevelSuccessPopup(result()); }},
        {"ShowNewLevelsComingSoonPopup", [&] { c.ShowNewLevelsComingSoonPopup(result()); }},
        {"ShowPauseGamePopup", [&] { c.ShowPauseGamePopup(std::make_shared<PausePopupArgs>(5, 30, 1)); }},
        {"ShowNoMovesPopup",
         [&] { c.ShowNoMovesPopup(std::make_shared<NoMovesPopupArgs>(nullptr, nullptr, 2)); }},
        {"ShowInfinityLevelEndPopup",
         [&] { c.ShowInfinityLevelEndPopup(std::make_shared<InfinityLevelEndPopupArgs>(40)); }},
        {"ShowStorePopup",
         [&] { c.ShowStorePopup(std::make_shared<StorePopupArgs>(ShowStoreLocations::EndGame, nullptr)); }},
        {"ShowStorePage",
         [&] { c.ShowStorePage(std::make_shared<StorePopupArgs>(ShowStoreLocations::MainMenu, nullptr)); }},
        {"ShowBuyPowerUpPopup",
         [&] { c.ShowBuyPowerUpPopup(std::make_shared<BuyPowerUpPopupArgs>(PowerUpTypes::Thunder)); }},
        {"ShowQuestRewardPopup",
         [&] { c.ShowQuestRewardPopup(std::make_shared<QuestRewardPopupArgs>(nullptr, nullptr)); }},
        {"ShowSubscriptionRewardPopup",
         [&] {
             c.ShowSubscriptionRewardPopup(std::make_shared<SubscriptionRewardPopupArgs>(nullptr, nullptr));
         }},
        {"SubscriptionBasicOfferPopup",
         [&] { c.ShowSubscriptionBasicOfferPopup(std::make_shared<SubscriptionOfferPopupArgs>(nullptr)); }},
        {"SubscriptionAdvancedOfferPopup",
         [&] {
             c.ShowSubscriptionAdvancedOfferPopup(std::make_shared<SubscriptionOfferPopupArgs>(nullptr));
         }},
        {"ShowRankInfoPopup", [&] { c.ShowRankInfoPage(); }},
        {"ShowLaserRushProgressPopup", [&] { c.ShowLaserRushProgressPopup(); }},
        {"ShowLaserRushLevelEndPopup",
         [&] {
             c.ShowLaserRushLevelEndPopup(std::make_shared<LaserRushLevelEndPopupArgs>(nullptr, nullptr));
         }},
        {"ShowGDPRPopup", [&] { c.ShowGDPRPopup(); }},
        {"ShowMessagePopup", [&] { c.ShowMessagePopup(std::make_shared<MessagePopupArgs>("hi")); }},
        {"ShowLifePopup",
         [&] { c.ShowLifePopup(std::make_shared<LifePopupArgs>(ShowLifePopupLocations::InGame)); }},
        {"ShowNicknamePopup", [&] { c.ShowNicknamePopup(); }},
        {"ShowLeaderboardPopup", [&] { c.ShowLeaderboardPopup(); }},
        {"ShowGuildPopup", [&] { c.ShowGuildPopup(); }},
        {"ShowSocialPopup", [&] { c.ShowSocialPopup(); }},
        {"ShowSettingsPopup", [&] { c.ShowSettingsPopup(); }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.breadcrumb);
        engine::CrashLog::Current().Clear();
        entry.show();
        EXPECT_EQ(engine::CrashLog::Current().Lines(), (std::vector<std::string>{entry.breadcrumb}));
        ASSERT_TRUE(c.IsPopupActive());
        const bool store = std::string_view(entry.breadcrumb).starts_with("ShowStore");
        EXPECT_FLOAT_EQ(Active()->GetTransform().LocalScale().x, store ? 1.0f : 0.0f);
        c.CloseActivePopupImmediate(nullptr);
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "PopupController"));
}

TEST_F(PopupControllerTest, AKindWithoutATemplateIsDroppedWithOneLineAndTheQueueGoesOn) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        controller->ShowLifePopup(std::make_shared<LifePopupArgs>(ShowLifePopupLocations::MainMenu));
    }
    ShowMessage("after");
    EXPECT_EQ(engine::CrashLog::Current().Lines(),
              (std::vector<std::string>{"ShowLifePopup", "ShowLifePopup", "ShowMessagePopup"}));
    EXPECT_EQ(log.Count("no template for LifePopup"), 1);
    EXPECT_EQ(ActiveMessage(), "after");
    EXPECT_EQ(controller->QueuedCount(), 0);

    // A required record that is missing is refused; the kinds that may make one do.
    controller->ShowMessagePopup(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ShowMessagePopup needs its record"));
    EXPECT_EQ(controller->QueuedCount(), 0);
}

}  // namespace
}  // namespace quendle
