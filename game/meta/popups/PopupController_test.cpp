/*
 * Drives a real PopupController through the engine harness frame by frame and checks what the
 * player would see: which popup is active, whether the backdrop is on, and in what order the popup
 * callbacks ran. The early tests cover the queue, the hand-over between popups and the animation
 * timing, using message popups whose text tells them apart. A table of the Show operations then
 * checks breadcrumbs, templates and missing records in two loops. The last tests leave templates
 * unset, to follow requests that cannot open. Time moves only when a test steps it, so an
 * expectation placed straight after a call checks what that call did synchronously.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

// Only MessagePopup gets a template here. The other kinds keep empty names, which the tests about
// requests that cannot open depend on; a test that needs another kind sets its field itself.
class PopupControllerTest : public testing::PopupFixture {
protected:
    PopupControllerTest() { controller->MessagePopup = TemplateName; }
};

TEST_F(PopupControllerTest, ThreeRequestsShowOneAtATimeInOrderWithTheBackdropOnUntilTheLastCloses) {
    ShowMessage("first");
    ShowMessage("second");
    ShowMessage("third");
    EXPECT_EQ(ActiveMessage(), "first");
    // The first request opened inside its own call, so only "second" and "third" are waiting.
    EXPECT_EQ(controller->QueuedCount(), 2);
    EXPECT_TRUE(DarkOn());

    for (const char* next : {"second", "third"}) {
        SCOPED_TRACE(next);
        // Thirty frames are enough for the show animation to finish, so each close starts from a
        // fully shown popup.
        StepSeconds(0.3);
        controller->CloseActivePopup(true, nullptr);
        // The hide ends somewhere between 0.1 s and 0.25 s after the close: at the first mark the
        // old popup must still be active, at the second the next one must have replaced it.
        StepSeconds(0.1);
        EXPECT_NE(ActiveMessage(), next) << "shown before the fade out ended";
        StepSeconds(0.15);
        EXPECT_EQ(ActiveMessage(), next);
        EXPECT_TRUE(DarkOn());
    }
    // With the queue now empty, the same close call has no successor to show, so this time its
    // `true` takes the backdrop down.
    StepSeconds(0.3);
    controller->CloseActivePopup(true, nullptr);
    StepSeconds(0.3);
    EXPECT_FALSE(controller->IsPopupActive());
    EXPECT_FALSE(DarkOn());
    // Counts the popup objects left in the world, so a closed popup that was only hidden or
    // forgotten would show up here.
    EXPECT_EQ(PopupCount(), 0);
    // The journal also holds awake, start, scale and hide lines; keeping only the arrange lines
    // leaves the order in which the records reached their popups.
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
    // Filled inside the completion, because by the end of the step the test could no longer tell
    // whether the next popup came before or after it.
    std::string activeInCompletion;
    controller->CloseActivePopup(true, [this, &activeInCompletion] {
        activeInCompletion = ActiveMessage();
        ShowMessage("from completion");
    });
    StepSeconds(0.05);
    ShowMessage("made during the hide");  // waits: the hiding popup still counts as active
    EXPECT_EQ(ActiveMessage(), "first");
    StepSeconds(0.25);

    // The queue is served before the completion runs, so the completion already sees the new popup
    // as active, and its own request can only wait behind it.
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
    // The close action stored in the "menu" record is not what hands over here; the completion
    // passed to the close below does that. Had both run, two "handed over" popups would be queued,
    // and the backdrop would still be on after the first of them closed.
    StepSeconds(0.3);
    std::vector<bool> darkWhileHandingOver;
    // Samples the backdrop at the end of each frame, since a check after the whole step would miss
    // one that went off for a frame and came back.
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame,
                                     [&] { darkWhileHandingOver.push_back(DarkOn()); });
    controller->CloseActivePopup(false, [this] { ShowMessage("handed over"); });
    StepSeconds(0.3);
    // The hook holds a reference to a local vector, so it must be gone before the test body ends.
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
    // Passing false with an empty queue is the one ending that leaves the backdrop on with no
    // popup over it; the checks below start from that state.
    controller->CloseActivePopup(false, nullptr);
    StepSeconds(0.3);
    EXPECT_FALSE(controller->IsPopupActive());
    EXPECT_TRUE(DarkOn());
    bool ran = false;
    // With nothing to close, the `true` has no effect either: the completion runs inside the call
    // and the backdrop keeps its state.
    controller->CloseActivePopup(true, [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(DarkOn());
    controller->CloseActivePopupImmediate(nullptr);
    EXPECT_TRUE(DarkOn());
}

TEST_F(PopupControllerTest, AnimationsRunOnRealTimeWhateverTheTimeScale) {
    // Zero is a paused game, where an animation on scaled time would never move; four would end it
    // in a quarter of the time and fail the halfway checks.
    for (double scale : {0.0, 1.0, 4.0}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        ShowMessage("scaled");
        testing::JournalPopup* popup = Active();
        ASSERT_NE(popup, nullptr);
        // No frame has passed yet, so these are the starting values set while the popup was being
        // shown.
        EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 0.0f);
        EXPECT_FLOAT_EQ(popup->Alpha(), 0.0f);
        // Twelve frames land in the middle of the fade and the next fifteen take it past its end,
        // which puts the length of the show between 0.12 s and 0.27 s.
        StepSeconds(0.12);
        EXPECT_GT(popup->Alpha(), 0.3f);
        EXPECT_LT(popup->Alpha(), 1.0f);
        StepSeconds(0.15);
        EXPECT_FLOAT_EQ(popup->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1.0f);
        // The first "scaled" is the callback's prefix and the second is the message text. A count
        // of one means the completion callback ran once for this show.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "scaled:scaled"), 1);

        controller->CloseActivePopup(true, nullptr);
        // At 0.1 s the popup is still shrinking and counts as active; at 0.22 s it is gone. After
        // that `popup` points to a destroyed object and must not be used.
        StepSeconds(0.1);
        EXPECT_TRUE(controller->IsPopupActive());
        EXPECT_GT(popup->GetTransform().LocalScale().x, 0.0f);
        StepSeconds(0.12);
        EXPECT_FALSE(controller->IsPopupActive());
        // Clearing the journal lets the count of one hold again on the next pass.
        journal.clear();
    }
    // The time scale is static and outlives this fixture, so it is put back for the tests that
    // follow.
    engine::Time::SetTimeScale(1.0);
}

TEST_F(PopupControllerTest, TheStorePageOnlyFadesInAndKeepsItsTemplatesScale) {
    // ShowStorePopup takes its template from StorePage, so that is the field to fill; setting
    // StorePopup would leave the request unable to open.
    controller->StorePage = TemplateName;
    controller->ShowStorePopup(std::make_shared<StorePopupArgs>(ShowStoreLocations::MainMenu, nullptr));
    ASSERT_NE(Active(), nullptr);
    // The scale is already full before the first frame while the alpha starts at zero, so the fade
    // is the only animation.
    EXPECT_FLOAT_EQ(Active()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Active()->Alpha(), 0.0f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Active()->Alpha(), 1.0f);
    // OnPopupScaleCompleted belongs to the scale animation, so it must stay silent even after the
    // fade has ended.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.starts_with("scaled:"); }),
              0);
}

TEST_F(PopupControllerTest, ArrangeRunsAfterTheCreationCallbacksAndBeforeStart) {
    ShowMessage("text");
    engine.Step();
    // The awake line has no text because the message arrives with ArrangePopup. Start waits for
    // the first frame, and one 10 ms frame is too short for a "scaled:" line to join the list.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake:", "arrange:text", "start:text"}));
}

TEST_F(PopupControllerTest, ARequestMadeWhileAPopupIsBeingArrangedWaitsBehindIt) {
    // The nested popup is built from the same template, so without this flag its own arranging
    // would request another one, and so on for each popup shown.
    bool once = true;
    controller->SafeArea->GetWorld().Templates().Register("Requesting", [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        // The callback is attached while the template is being built, which is early enough for
        // the controller's ArrangePopup call to find it.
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
    // The nested request is only a queued record at this point; no second popup object may exist
    // beside the one being arranged.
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
    // This call arrives while "first" is still hiding. It adds its completion to the close in
    // progress and does not start another hide.
    controller->CloseActivePopup(true, [&] { ++secondDone; });
    StepSeconds(0.2);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(ActiveMessage(), "second") << "the second request must not close the next popup";
    // One hiding line and one destroyed line show that joining neither restarted the animation nor
    // destroyed the popup twice.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hiding:first"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroyed:first"), 1);
}

TEST_F(PopupControllerTest, TheImmediateCloseDestroysAtOnceWithoutTheHideAndShowsWhatIsQueued) {
    ShowMessage("first");
    ShowMessage("second");
    StepSeconds(0.3);
    bool ran = false;
    // No frame is stepped between this call and the checks, so the destruction, the completion and
    // the showing of "second" all have to happen inside it.
    controller->CloseActivePopupImmediate([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(ActiveMessage(), "second");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroyed:first"), 1);
    // The missing hiding line is what sets this close apart from the animated one, which calls
    // OnPopupHideStarted.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hiding:first"), 0);

    // Emptying the queue first, as a scene change does, leaves nothing and the backdrop off,
    // also when the popup was in the middle of its hide.
    ShowMessage("third");
    controller->CloseActivePopup(false, nullptr);
    StepSeconds(0.1);
    // The order matters: with "third" still queued, the immediate close would show it instead of
    // leaving the screen empty.
    controller->ClearPopupQueue();
    controller->CloseActivePopupImmediate(nullptr);
    EXPECT_FALSE(controller->IsPopupActive());
    // The interrupted close had asked to keep the backdrop, but the immediate one replaces it and
    // takes the backdrop down.
    EXPECT_FALSE(DarkOn());
    // Runs past the time the interrupted hide would have ended, to catch a leftover animation step
    // that acts on the destroyed popup or closes something else.
    StepSeconds(0.3);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(controller->IsPopupActive());
}

// A record when `with` is set, otherwise none.
template <class Record, class... Fields>
std::shared_ptr<Record> RecordIf(bool with, Fields&&... fields) {
    // The null result still has the type of the record pointer, so it can be passed to any Show
    // operation and replaces a default argument explicitly.
    return with ? std::make_shared<Record>(std::forward<Fields>(fields)...) : nullptr;
}

// Every Show operation: its breadcrumb, the template it must build, whether it refuses a missing
// record (otherwise it makes an empty one), and a call with or without a record.
struct ShowCase {
    // Also the start of the error line for a refused record: "ShowLifePopup" gives "ShowLifePopup
    // needs its record".
    const char* breadcrumb;
    // Must match the name that GiveEveryKindItsOwnTemplate registers, since it is compared with
    // the entries in `built`.
    const char* kind;
    bool recordRequired;
    std::function<void(PopupController&, bool withRecord)> show;
};

// Breadcrumb and kind are written out for each row because they don't always follow the
// operation's name: ShowNoMovesPopup builds RewardedPopup, and ShowRankInfoPage writes
// "ShowRankInfoPopup". A new Show operation needs a row here to be covered by the two loops below.
const std::vector<ShowCase>& EveryShow() {
    using C = PopupController&;
    // Built once and shared by both tests; this works because the lambdas capture nothing and
    // receive the controller of the running test as an argument.
    static const std::vector<ShowCase> cases = {
        {"ShowRateUsPopup", "RateUsPopup", true,
         [](C c, bool r) {
             c.ShowRateUsPopup(RecordIf<RateUsPopupArgs>(r, true, nullptr, nullptr, nullptr));
         }},
        {"ShowSuggestionPopup", "SuggestionPopup", true,
         [](C c, bool r) { c.ShowSuggestionPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowNoConnectionPopup", "NoConnectionPopup", true,
         [](C c, bool r) { c.ShowNoConnectionPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowTournamentPopup", "TournamentPopup", true,
         [](C c, bool r) { c.ShowTournamentPopup(RecordIf<TournamentPopupArgs>(r, nullptr)); }},
        {"ShowFacebookAlertPopup", "FacebookAlertPopup", true,
         [](C c, bool r) {
             c.ShowFacebookAlertPopup(RecordIf<FacebookAlertPopupArgs>(r, "t", "u", "p", "n", 4));
         }},
        {"ShowNoGoldWarningPopup", "NoGoldWarningPopup", true,
         [](C c, bool r) { c.ShowNoGoldWarningPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowPurchaseValidationPopup", "PurchaseValidatingPopup", true,
         [](C c, bool r) { c.ShowPurchaseValidationPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowPurchaseResponsePopup", "PurchaseResponsePopup", true,
         [](C c, bool r) { c.ShowPurchaseResponsePopup(RecordIf<PurchaseResponsePopupArgs>(r, true)); }},
        {"ShowBrickPopup", "BrickPopup", true,
         [](C c, bool r) { c.ShowBrickPopup(RecordIf<BrickPopupArgs>(r, 12, nullptr, nullptr)); }},
        {"ShowLevelFailedPopup", "LevelFailedPopup", true,
         [](C c, bool r) {
             c.ShowLevelFailedPopup(RecordIf<LevelResultPopupArgs>(r, 3, LevelEndPopupType::LevelFail));
         }},
        {"ShowLevelSuccessPopup", "LevelSuccessPopup", true,
         [](C c, bool r) {
             c.ShowLevelSuccessPopup(RecordIf<LevelResultPopupArgs>(r, 3, LevelEndPopupType::LevelSuccess));
         }},
        {"ShowNewLevelsComingSoonPopup", "NewLevelsComingSoonPopup", true,
         [](C c, bool r) {
             c.ShowNewLevelsComingSoonPopup(
                 RecordIf<LevelResultPopupArgs>(r, 3, LevelEndPopupType::LevelComing));
         }},
        {"ShowPauseGamePopup", "PauseGamePopup", true,
         [](C c, bool r) { c.ShowPauseGamePopup(RecordIf<PausePopupArgs>(r, 5, 30, 1)); }},
        {"ShowNoMovesPopup", "RewardedPopup", true,
         [](C c, bool r) { c.ShowNoMovesPopup(RecordIf<NoMovesPopupArgs>(r, nullptr, nullptr, 2)); }},
        {"ShowInfinityLevelEndPopup", "InfinityLevelEndPopup", true,
         [](C c, bool r) { c.ShowInfinityLevelEndPopup(RecordIf<InfinityLevelEndPopupArgs>(r, 40)); }},
        {"ShowStorePopup", "StorePage", true,
         [](C c, bool r) {
             // Both store rows expect StorePage and differ only in their breadcrumb and location.
             c.ShowStorePopup(RecordIf<StorePopupArgs>(r, ShowStoreLocations::EndGame, nullptr));
         }},
        {"ShowStorePage", "StorePage", true,
         [](C c, bool r) {
             c.ShowStorePage(RecordIf<StorePopupArgs>(r, ShowStoreLocations::MainMenu, nullptr));
         }},
        {"ShowBuyPowerUpPopup", "BuyPowerUpPopup", true,
         [](C c, bool r) { c.ShowBuyPowerUpPopup(RecordIf<BuyPowerUpPopupArgs>(r, PowerUpTypes::Thunder)); }},
        {"ShowQuestRewardPopup", "QuestRewardPopup", true,
         [](C c, bool r) { c.ShowQuestRewardPopup(RecordIf<QuestRewardPopupArgs>(r, nullptr, nullptr)); }},
        {"ShowSubscriptionRewardPopup", "SubscriptionRewardPopup", true,
         [](C c, bool r) {
             c.ShowSubscriptionRewardPopup(RecordIf<SubscriptionRewardPopupArgs>(r, nullptr, nullptr));
         }},
        {"SubscriptionBasicOfferPopup", "SubscriptionBasicOfferPopup", true,
         [](C c, bool r) {
             // The breadcrumbs of the two subscription offers carry no "Show" prefix, unlike the
             // other rows.
             c.ShowSubscriptionBasicOfferPopup(RecordIf<SubscriptionOfferPopupArgs>(r, nullptr));
         }},
        {"SubscriptionAdvancedOfferPopup", "SubscriptionAdvancedOfferPopup", true,
         [](C c, bool r) {
             c.ShowSubscriptionAdvancedOfferPopup(RecordIf<SubscriptionOfferPopupArgs>(r, nullptr));
         }},
        {"ShowRankInfoPopup", "RankInfoPopup", false,
         [](C c, bool r) { c.ShowRankInfoPage(RecordIf<PopupArgs>(r)); }},
        {"ShowLaserRushProgressPopup", "LaserRushProgressPopup", false,
         [](C c, bool r) { c.ShowLaserRushProgressPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowLaserRushLevelEndPopup", "LaserRushLevelEndPopup", true,
         [](C c, bool r) {
             c.ShowLaserRushLevelEndPopup(RecordIf<LaserRushLevelEndPopupArgs>(r, nullptr, nullptr));
         }},
        {"ShowGDPRPopup", "GDPRPopup", false, [](C c, bool r) { c.ShowGDPRPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowMessagePopup", "MessagePopup", true,
         [](C c, bool r) { c.ShowMessagePopup(RecordIf<MessagePopupArgs>(r, "hi")); }},
        {"ShowLifePopup", "LifePopup", true,
         [](C c, bool r) { c.ShowLifePopup(RecordIf<LifePopupArgs>(r, ShowLifePopupLocations::InGame)); }},
        {"ShowNicknamePopup", "NicknamePopup", false,
         [](C c, bool r) { c.ShowNicknamePopup(RecordIf<PopupArgs>(r)); }},
        {"ShowLeaderboardPopup", "LeaderboardPopup", false,
         [](C c, bool r) { c.ShowLeaderboardPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowGuildPopup", "GuildPopup", false,
         [](C c, bool r) { c.ShowGuildPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowSocialPopup", "SocialPopup", false,
         [](C c, bool r) { c.ShowSocialPopup(RecordIf<PopupArgs>(r)); }},
        {"ShowSettingsPopup", "SettingsPopup", false,
         [](C c, bool r) { c.ShowSettingsPopup(RecordIf<PopupArgs>(r)); }},
    };
    return cases;
}

TEST_F(PopupControllerTest, EveryShowWritesItsBreadcrumbAndBuildsItsOwnKindsTemplate) {
    GiveEveryKindItsOwnTemplate();
    for (const ShowCase& entry : EveryShow()) {
        SCOPED_TRACE(entry.breadcrumb);
        engine::CrashLog::Current().Clear();
        // `built` and the crash log add up across passes, so both are emptied to let the exact
        // comparisons below see this operation alone.
        built.clear();
        entry.show(*controller, true);
        // Comparing the whole list also catches a breadcrumb written twice or a second one from a
        // nested operation.
        EXPECT_EQ(engine::CrashLog::Current().Lines(), (std::vector<std::string>{entry.breadcrumb}));
        EXPECT_EQ(built, (std::vector<std::string>{entry.kind}));
        ASSERT_TRUE(controller->IsPopupActive());
        // Only the store page comes in without the scale animation.
        const bool store = std::string_view(entry.kind) == "StorePage";
        EXPECT_FLOAT_EQ(Active()->GetTransform().LocalScale().x, store ? 1.0f : 0.0f);
        // Frees the screen without stepping frames; otherwise the next operation would only queue
        // and build nothing in its pass.
        controller->CloseActivePopupImmediate(nullptr);
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "PopupController"));
}

TEST_F(PopupControllerTest, AMissingRecordIsRefusedWhereItIsRequiredAndMadeEmptyElsewhere) {
    GiveEveryKindItsOwnTemplate();
    for (const ShowCase& entry : EveryShow()) {
        SCOPED_TRACE(entry.breadcrumb);
        engine::CrashLog::Current().Clear();
        log.Clear();
        built.clear();
        entry.show(*controller, false);
        // The breadcrumb is expected for refused requests too, so it has to be written before the
        // record is checked.
        EXPECT_EQ(engine::CrashLog::Current().Lines(), (std::vector<std::string>{entry.breadcrumb}));
        const bool refused =
            log.Contains(engine::LogType::Error, std::string(entry.breadcrumb) + " needs its record");
        EXPECT_EQ(refused, entry.recordRequired);
        // A refusal leaves no trace on screen: no popup, no template built, no backdrop and
        // nothing queued. The operations that make an empty record open as usual.
        EXPECT_EQ(controller->IsPopupActive(), !entry.recordRequired);
        EXPECT_EQ(built,
                  entry.recordRequired ? std::vector<std::string>{} : std::vector<std::string>{entry.kind});
        EXPECT_EQ(DarkOn(), !entry.recordRequired);
        EXPECT_EQ(controller->QueuedCount(), 0);
        // Does nothing after a refusal; after an opened popup it also turns the backdrop off, so
        // the next pass starts from a dark-free screen.
        controller->CloseActivePopupImmediate(nullptr);
    }
}

TEST_F(PopupControllerTest, ARequestThatCannotOpenClosesAtOnceWithOneLineAndTheQueueGoesOn) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // LifePopup has no template in this fixture, so both requests close within their own call
        // and leave the way free for "after".
        controller->ShowLifePopup(std::make_shared<LifePopupArgs>(ShowLifePopupLocations::MainMenu));
    }
    ShowMessage("after");
    EXPECT_EQ(engine::CrashLog::Current().Lines(),
              (std::vector<std::string>{"ShowLifePopup", "ShowLifePopup", "ShowMessagePopup"}));
    // Two failed requests of one kind give a single error line, although each of them wrote its
    // breadcrumb.
    EXPECT_EQ(log.Count("no template for LifePopup"), 1);
    EXPECT_EQ(ActiveMessage(), "after");
    EXPECT_EQ(controller->QueuedCount(), 0);

    // Its turn comes in order, and whoever waits for its close goes on.
    int storeClosed = 0;
    ShowMessage("first");
    // StorePage is empty as well, so this request cannot open either. Its fourth argument is the
    // close action, which must wait until "after" and "first" have gone.
    controller->ShowStorePopup(std::make_shared<StorePopupArgs>(ShowStoreLocations::MainMenu, nullptr,
                                                                nullptr, [&] { ++storeClosed; }));
    controller->CloseActivePopup(true, nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(ActiveMessage(), "first");
    EXPECT_EQ(storeClosed, 0);
    // Closing "first" brings the store request to its turn: it fails to open, its close action
    // raises the counter to 1, and with nothing left the backdrop goes off.
    controller->CloseActivePopup(true, nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(storeClosed, 1);
    EXPECT_FALSE(controller->IsPopupActive());
    EXPECT_FALSE(DarkOn());
}

TEST_F(PopupControllerTest, APopupThatHandsOverToOneThatCannotOpenComesBackOrItsCloseActionRuns) {
    // Without a close action of its own, the popup that asked comes back, over the backdrop.
    ShowMessage("asker");
    controller->CloseActivePopup(false, [this] {
        // Asked from the completion of a closing popup, so the request remembers the record of
        // "asker" as the one to bring back.
        controller->ShowLifePopup(std::make_shared<LifePopupArgs>(ShowLifePopupLocations::InGame));
    });
    StepSeconds(0.3);
    EXPECT_EQ(ActiveMessage(), "asker");
    EXPECT_TRUE(DarkOn());
    // An ordinary close with no request in its completion ends the exchange, so the popup that
    // came back does not return a second time.
    controller->CloseActivePopup(true, nullptr);
    StepSeconds(0.3);
    EXPECT_FALSE(controller->IsPopupActive());
    EXPECT_FALSE(DarkOn());

    // With one, as a store's close brings back the offer that sent the player there.
    ShowMessage("offer");
    controller->CloseActivePopup(false, [this] {
        controller->ShowStorePopup(std::make_shared<StorePopupArgs>(
            ShowStoreLocations::EndGame, nullptr, nullptr, [this] { ShowMessage("offer again"); }));
    });
    StepSeconds(0.3);
    EXPECT_EQ(ActiveMessage(), "offer again");
    // The close action replaces the return of the asker: "offer" must not come back next to "offer
    // again".
    EXPECT_EQ(PopupCount(), 1);

    // A close action that asks for its own kind again ends with one line instead of looping.
    controller->CloseActivePopupImmediate(nullptr);
    // Declared before it is assigned so that the lambda can capture it by reference and pass a
    // copy of itself as the close action.
    std::function<void()> again;
    int asked = 0;
    again = [&] {
        ++asked;
        controller->ShowStorePopup(
            std::make_shared<StorePopupArgs>(ShowStoreLocations::MainMenu, nullptr, nullptr, again));
    };
    // Nothing is active, so everything happens in this call: asked becomes 1, the store request
    // cannot open and runs its close action, asked becomes 2, and the second request meets its own
    // kind still closing. That one is ended with the log line and its action does not run.
    again();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(log.Count("the loop ends here"), 1);
    EXPECT_FALSE(controller->IsPopupActive());
    EXPECT_FALSE(DarkOn());
}

}  // namespace
}  // namespace quendle
