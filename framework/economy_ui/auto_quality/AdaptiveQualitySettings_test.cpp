/*
 * Drives the component frame by frame at scripted rates and checks the level, the log, the
 * tracking events and the saved preference. A test sets the remote values with Remote, creates the
 * component with Add, fires Consent and then calls Period once for each decision it expects.
 * Remote has to come before Add, which hands the component a raw pointer to the A/B-testing
 * manager. An ending is checked after one more engine step, when the object should be gone.
 */
#include "framework/economy_ui/auto_quality/AdaptiveQualitySettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/QualitySettings.h"
#include "framework/abtesting/ABTestingManager.h"
#include "framework/consent/ConsentManager.h"
#include "framework/core/ABTestingSettings.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/GameEventManager.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/economy_ui/auto_quality/AutoQualityInstaller.h"

namespace NorvoExternals::NorvoAutoQuality {
namespace {

using engine::QualitySettings;
using norvo::GameEventData;
using Events = std::vector<GameEventData>;

// Adds nothing of its own, so the event manager runs on what the two bases provide.
struct EventSettings final : norvo::ModuleSettings, norvo::IGameEventSettings {};

// AdaptQuality logs this text once before each decision, the final one included, so counting it
// counts decisions.
constexpr const char* DecisionLine = "[Norvo_Quality_Adjustment] Current Average Framerate is: ";

// The component on the framework's real A/B-testing (declared defaults), consent and game-event
// modules; the engine is fed scripted frame times and the custom tracking events are noted.
class AdaptiveQualityTest : public norvo::testing::FrameworkFixture {
protected:
    AdaptiveQualityTest() {
        events.Initialize(std::make_shared<EventSettings>());
        // Copies each custom event into sent, so a test can compare the whole sequence in order
        // after the component is gone.
        events.SubscribeGameEvent(norvo::GameEventType::OnCustomTrackingEvent,
                                  [this](const GameEventData* data) { sent.push_back(*data); });
    }
    // The component holds raw pointers to the members below and uses the consent manager in
    // OnDestroy. Destroying the world here, before the members are destroyed, keeps those pointers
    // valid.
    ~AdaptiveQualityTest() override { engine.GetWorld().DestroyAll(); }

    // Replaces the A/B-testing manager, so a component from an earlier case must be gone before
    // this is called again. The defaults 35 and 55 equal the component's own field values.
    void Remote(int initial, int lower = 35, int upper = 55) {
        auto settings = std::make_shared<norvo::ABTestingSettings>();
        settings->SetDefaultIntVariants(
            {{0, "initialQualityLevel", initial}, {1, "lowerFPSLimit", lower}, {2, "upperFPSLimit", upper}});
        step = std::make_shared<norvo::SDKInitializationStep>("RemoteConfiguration",
                                                              Services().runFromMainThread);
        settings->SetModuleInitializationStep(step);
        abTesting = std::make_unique<norvo::ABTestingManager>();
        abTesting->SetABTestingSwitch([] { return false; });
        abTesting->Initialize(settings);
        step->Run();
        // StartUp waits for the same condition; meeting it here means Add needs only a few frames
        // to apply the first level.
        ASSERT_TRUE(StepUntil([&] { return abTesting->IsInitCompleted(); }));
    }
    // Returns once the start level is applied. The reference is valid only until the run ends or
    // the world is cleared, as both destroy the component.
    AdaptiveQualitySettings& Add() {
        engine::GameObject& object = engine.GetWorld().CreateObject("Norvo Auto Quality");
        auto& component = object.AddComponent<AdaptiveQualitySettings>();
        // Set before any frame runs, so Start finds a full set and does not turn to the host.
        component.modules = {abTesting.get(), &consent, &events.IntegrationEvents()};
        engine.StepFrames(2);
        return component;
    }
    // Raises the event directly. The component ignores all four arguments, so the values do not
    // matter here.
    void Consent() {
        consent.ConsentApplied().Invoke(norvo::ConsentChangeReason::UserInitiated,
                                        norvo::ConsentApplicability::True, true, true);
    }
    void FramesPerSecond(double fps) {
        // At 30 this is 33333333 ns, whose reciprocal of about 30.0000003 becomes exactly 30 as a
        // float. That lets the tests compare averages as plain text such as "30".
        engine.SetFrameTime(std::chrono::nanoseconds(static_cast<std::int64_t>(std::llround(1e9 / fps))));
    }
    // Frames at that rate until the next decision; false when none comes within 30 s of frames.
    bool Period(double fps) {
        FramesPerSecond(fps);
        // Taken before stepping, so only a new decision ends the loop. The first period also spans
        // the 5 s wait after the consent, about 15 s in all, which fits the 30 s bound.
        const int before = log.Count(DecisionLine);
        return FramesUntil([&] { return log.Count(DecisionLine) > before; }, static_cast<int>(30 * fps)) >= 0;
    }
    // Lists the event id and then name and value pairs in the order SendChange builds them, since
    // the comparison covers the order too.
    static GameEventData Change(const char* id, const std::string& average, const std::string& from,
                                const std::string& to) {
        return {id, "Average_FPS_Before_Adjustment", average, "From", from, "To", to};
    }
    // The same flat layout for the closing event, in the order of GetStableEventListParams.
    static GameEventData Stable(const std::string& first, const std::string& current,
                                const std::string& level, const std::string& reason) {
        return {"Quality_Stable",
                "First_Average_FPS",
                first,
                "Current_Average_FPS",
                current,
                "Current_Quality",
                level,
                "Reason",
                reason};
    }
    bool Removed() { return engine.GetWorld().Find("Norvo Auto Quality") == nullptr; }

    std::unique_ptr<norvo::ABTestingManager> abTesting;
    norvo::ConsentManager consent;
    norvo::GameEventManager events;
    std::shared_ptr<norvo::SDKInitializationStep> step;
    Events sent;
};

// Two periods at 30 take the level from 3 to 1 and _stability to -2; six periods at 45 then raise
// it to 4, the first value above 3.
TEST_F(AdaptiveQualityTest, TwoDecreasesThenSixStablePeriodsEndTheRunAsStable) {
    Remote(3);
    Add();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    FramesPerSecond(30);
    Consent();
    ASSERT_TRUE(Period(30));
    ASSERT_TRUE(Period(30));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    for (int period = 0; period < 6; ++period) {
        ASSERT_TRUE(Period(45));
    }
    // The last decision asks for the object's destruction; this extra step lets it take effect
    // before the checks.
    engine.Step();
    // The closing event still reports 30 as the first average, because only the first period sets
    // it.
    EXPECT_EQ(sent, (Events{Change("Quality_Decreased", "30", "High", "Medium"),
                            Change("Quality_Decreased", "30", "Medium", "Low"),
                            Stable("30", "45", "Low", "Framerate is stable for 3 iterations")}));
    EXPECT_TRUE(log.Contains("[Norvo_Quality_Adjustment] firstAverageFps:30"));
    EXPECT_TRUE(log.Contains("[Norvo_Quality_Adjustment] Reducing Quality Level, now Low"));
    EXPECT_TRUE(
        log.Contains("[Norvo_Quality_Adjustment] Framerate is stable now, removing automatic adaptation."));
    // Two decreases and six stable periods make eight decisions.
    EXPECT_EQ(log.Count(DecisionLine), 8);
    EXPECT_TRUE(Removed());
    EXPECT_EQ(preferences.GetInt("QualityLevel"), 1);
}

// Each case lists the start level and the rate of each period; the last period is the one that
// ends the run.
TEST_F(AdaptiveQualityTest, EachEndingLogsSendsItsReasonAndRemovesTheObject) {
    struct Case {
        const char* name;
        int start;
        std::vector<double> periods;
        const char* line;
        Events expected;
        int level;
    };
    // The lowest level ends at once at a low rate. Level 4 first climbs to 5 and ends on the next
    // high period. The flickering case moves 3, 2, 3, 2 and ends on its second decrease.
    const Case cases[] = {
        {"lowest",
         0,
         {30},
         "Quality already at lowest, can't decrease further, removing automatic adaptation.",
         {Stable("30", "30", "Very Low", "Quality already at lowest")},
         0},
        {"highest",
         4,
         {60, 60},
         "Quality already at highest, can't increase further, removing automatic adaptation.",
         {Change("Quality_Increased", "60", "Very High", "Ultra"),
          Stable("60", "60", "Ultra", "Quality already at highest")},
         5},
        {"flickering",
         3,
         {30, 60, 30},
         "Flickering detected, staying at Medium to stabilise.",
         {Change("Quality_Decreased", "30", "High", "Medium"),
          Change("Quality_Increased", "60", "Medium", "High"),
          Change("Quality_Decreased", "30", "High", "Medium"),
          Stable("30", "30", "Medium", "Flickering(switching between two quality settings)")},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events pile up in the fixture across cases, so the list is emptied for each one.
        sent.clear();
        Remote(c.start);
        // The previous case saved its level on destruction, and a saved level would win over the
        // remote start level of this case.
        preferences.DeleteAll();
        Add();
        FramesPerSecond(c.periods.front());
        Consent();
        for (double fps : c.periods) {
            ASSERT_TRUE(Period(fps));
        }
        engine.Step();
        EXPECT_TRUE(log.Contains(std::string("[Norvo_Quality_Adjustment] ") + c.line));
        EXPECT_EQ(sent, c.expected);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_TRUE(Removed());
        EXPECT_EQ(preferences.GetInt("QualityLevel"), c.level);
    }
}

// Four periods exactly on a limit raise _stability from 0 to 4 without a level change. Had the
// limits been inclusive, the first period at 35 would have lowered the level.
TEST_F(AdaptiveQualityTest, AveragesOnTheLimitsCountAsStable) {
    Remote(2);
    Add();
    FramesPerSecond(35);
    Consent();
    for (double fps : {35.0, 55.0, 35.0, 55.0}) {
        ASSERT_TRUE(Period(fps));
    }
    engine.Step();
    EXPECT_EQ(sent, (Events{Stable("35", "55", "Medium", "Framerate is stable for 3 iterations")}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

// Waits run on game time while the rate is measured in real time; the test sets the two apart,
// first at scale 0 and then at 4.
TEST_F(AdaptiveQualityTest, TheGameTimeScaleNeitherMakesDecisionsNorSkewsTheRate) {
    Remote(3);
    const AdaptiveQualitySettings& component = Add();
    FramesPerSecond(45);
    Consent();
    // Paused game time: no decision however long it lasts, and the mean stays a real number.
    engine::Time::SetTimeScale(0);
    // These are 40 s of real frames, well beyond the 15 s that a first decision takes at normal
    // speed.
    engine.StepFrames(45 * 40);
    EXPECT_EQ(log.Count(DecisionLine), 0);
    // A rate taken from scaled time would be infinite in a pause, and the running mean would then
    // subtract infinity from infinity.
    EXPECT_FALSE(std::isnan(component._currentAverageFps));
    // Four times the game speed: 45 real frames a second is still 45, stable.
    engine::Time::SetTimeScale(4);
    for (int period = 0; period < 4; ++period) {
        // Ten game seconds now pass in 2.5 real ones. Scaled frame times would read as 45 / 4 =
        // 11.25, below the lower limit, and bring the level down.
        ASSERT_TRUE(Period(45));
    }
    engine.Step();
    EXPECT_EQ(sent, (Events{Stable("45", "45", "High", "Framerate is stable for 3 iterations")}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
}

TEST_F(AdaptiveQualityTest, OnlyAConsentAfterTheStartBeginsARunAndOneDuringItIsIgnored) {
    Remote(3);
    // No component is listening yet, so this consent is lost and must not count later.
    Consent();
    AdaptiveQualitySettings& component = Add();
    FramesPerSecond(45);
    // Twenty seconds would be enough for a first decision if the early consent had started a run.
    engine.StepFrames(45 * 20);
    EXPECT_FALSE(component.Adapting());
    EXPECT_EQ(log.Count(DecisionLine), 0);

    Consent();
    // Seven seconds is past the 5 s wait and 2 s into the first interval, so the next consent
    // falls in the middle of the run.
    engine.StepFrames(45 * 7);
    Consent();
    for (int period = 0; period < 4; ++period) {
        ASSERT_TRUE(Period(45));
    }
    // A second run started by the repeated consent would show up in these 30 s as further
    // decisions or another event.
    engine.StepFrames(45 * 30);
    EXPECT_EQ(log.Count(DecisionLine), 4);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(Removed());
}

// savedLevel is used only when saved is true. The remote value is clamped by StartUp, whereas a
// saved one goes to the engine as it is; with levels 0 to 5, both 99 and 42 end at 5.
TEST_F(AdaptiveQualityTest, TheStartLevelIsTheSavedOneElseTheRemoteOneClampedToTheLevels) {
    struct Case {
        const char* name;
        bool saved;
        int savedLevel;
        int remote;
        int level;
    };
    const Case cases[] = {
        {"remote in range", false, 0, 2, 2},          {"remote above the levels", false, 0, 99, 5},
        {"remote below the levels", false, 0, -4, 0}, {"saved wins over remote", true, 1, 4, 1},
        {"saved above the levels", true, 42, 1, 5},   {"saved below the levels", true, -3, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preferences.DeleteAll();
        // What counts is whether the key exists, so cases without a saved level leave it absent.
        if (c.saved) {
            preferences.SetInt("QualityLevel", c.savedLevel);
        }
        // Clears the level of the previous case, so the one checked below comes from this start.
        QualitySettings::Reset();
        Remote(c.remote);
        AdaptiveQualitySettings& component = Add();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        engine.GetWorld().Destroy(component.GetGameObject());
        engine.Step();
        // Destruction writes back the level in force: a saved 42 is now stored as 5, and an
        // unsaved remote 2 as 2.
        EXPECT_EQ(preferences.GetInt("QualityLevel"), c.level);
    }
}

TEST_F(AdaptiveQualityTest, TheLevelReachedIsSavedAndAppliedAtTheNextStartBeforeAnyAdaptation) {
    Remote(3);
    Add();
    FramesPerSecond(30);
    Consent();
    ASSERT_TRUE(Period(30));
    // Ends the component in the middle of its run, after one step from 3 to 2, so the save comes
    // from the teardown and not from a finished run.
    engine.GetWorld().DestroyAll();
    EXPECT_EQ(preferences.GetInt("QualityLevel"), 2);

    // With the engine's level reset and the remote value still 3, a level of 2 can only come from
    // the preference.
    QualitySettings::Reset();
    Add();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

// The host's wake starts the add-on once, only through the installer and only when enabled.
TEST_F(AdaptiveQualityTest, TheKeptHostStartsTheAddOnOnceWhenItsInstallerIsThereAndItIsEnabled) {
    CopyShippedAssets();
    struct Case {
        const char* name;
        bool installer;
        bool enabled;
        std::size_t objects;
    };
    const Case cases[] = {
        {"enabled with the installer", true, true, 1},
        {"off as shipped", true, false, 0},
        {"no installer", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::SetCurrent(AutoQuality{c.enabled});
        // The scene is built twice in the same world; a second start of the add-on would give two
        // objects instead of one.
        for (int wake = 0; wake < 2; ++wake) {
            norvo::NorvoSceneOptions options;
            if (c.installer) {
                options.extraInstallers.push_back(std::make_shared<AutoQualityInstaller>());
            }
            norvo::NorvoFrameworkScene::Build(engine.GetWorld(), options);
            engine.StepFrames(2);
        }
        std::size_t objects = 0;
        for (const auto* component : engine.GetWorld().FindObjectsOfType<AdaptiveQualitySettings>()) {
            // Counts only components on an object with the initializer's name.
            objects += component->GetGameObject().Name() == NorvoAutoQualityInitializer::ObjectName ? 1 : 0;
        }
        EXPECT_EQ(objects, c.objects);
        engine.GetWorld().DestroyAll();
    }
    // Undoes the settings changed by the cases, so they do not carry over into other tests.
    engine::Settings::Reset();
}

}  // namespace
}  // namespace NorvoExternals::NorvoAutoQuality
