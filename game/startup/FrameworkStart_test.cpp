/*
 * Runs the starter scene in a whole engine and judges the framework's start-up mainly by the log
 * it leaves. Two tests boot through BootStartingTheFramework with a publisher peer that has to
 * outlive the engine's run, then compare the positions of log lines to prove an order. The third
 * makes its own engine for every run, so that the profile saved by one run can be compared with
 * what later runs load under broken framework settings. A settings file is put in place before the
 * boot that is to read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "engine/files/Files.h"
#include "engine/services/EngineServices.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/platform/FrameworkTestSupport.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"
#include "game/startup/StarterSceneFixture.h"

namespace quendle {
namespace {

class FrameworkStartTest : public testing::StarterSceneFixture {
protected:
    int LineOf(std::string_view fragment) const { return norvo::testing::LineOf(log, fragment); }

    // Boots the starter scene against the publisher peer with the consent stored, so the
    // framework starts at the first publisher login; false when it does not start.
    bool BootStartingTheFramework(const norvo::testing::PublisherPeer& publisher) {
        norvo::testing::PublisherPeer::StoreAcceptance(preferences);
        engine::Settings::UseFile(
            engine::SettingsFile::FromText("{" + publisher.SettingsMember() + "}", "test").Value());
        engine.Boot("StarterScene");
        norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
        // The null test comes first, so a scene that made no host gives false and the lambda never
        // dereferences null.
        return host != nullptr && norvo::testing::StepUntil(engine, [&] { return host->Started(); });
    }
};

TEST_F(FrameworkStartTest, TheStarterSceneStartsTheFrameworkInDependencyOrderBesideTheGame) {
    norvo::testing::PublisherPeer publisher;
    ASSERT_TRUE(BootStartingTheFramework(publisher));
    EXPECT_EQ(ControllerManager::Instance()->NorvoGameManager.Get(), norvo::NorvoGameManager::Instance());
    ASSERT_GT(FramesUntilScene("MenuScene"), -1);

    // Root writes the first initializer line although it does its own work last: the descent
    // starts at the root, and steps finish on the way back from their dependencies.
    EXPECT_EQ(LineOf("[INITIALIZER] Root started initialization"), LineOf("[INITIALIZER]"));
    // These comparisons set the finalizing line of one step before the first work line of a step
    // that has to wait for it.
    EXPECT_LT(LineOf("AppAnalytics finalized initialization."),
              LineOf("[TRACK] Firebase Adaptor Initialized"));
    EXPECT_LT(LineOf("DataModule finalized initialization."), LineOf(" AdManager internal step"));
    EXPECT_LT(LineOf("AppAnalyticsProperties finalized initialization."),
              LineOf(" AnalyticsModule internal step"));
    EXPECT_LT(LineOf("AnalyticsModule finalized initialization."), LineOf(" Root internal step"));
    EXPECT_LT(LineOf("[INITIALIZER] Root finalized initialization."), LineOf("[NORVO] Norvo SDK started"));
    EXPECT_EQ(log.Count("[NORVO] Norvo SDK started"), 1);
    EXPECT_FALSE(log.Contains("quendle-dev-ad-mediation-key"));

    for (const char* record : {"social_sdk", "app_analytics", "game_analytics", "ad_mediation"}) {
        EXPECT_TRUE(engine::Files::Exists(DataFolder() / "device" / (std::string(record) + ".jsonl")))
            << record;
    }
    engine.Shutdown();  // the publisher client goes before its peer
}

TEST_F(FrameworkStartTest, AMalformedFrameworkAssetStopsOnlyTheFrameworkAndLeavesTheProfileAlone) {
    // Every call is a complete run with its own engine, stepped at most 400 frames, and checks
    // that the menu is reached. A positive gold also changes and saves the profile, so boot(1234)
    // writes the baseline and boot(0) only reads back what is stored.
    auto boot = [&](int gold) {
        engine::Engine run(TenMillisecondFrames());
        engine::EngineServices runServices(run);
        StartupScenes::Register(run.Scenes());
        run.Boot("StarterScene");
        for (int frame = 0; frame < 400 && run.Scenes().ActiveScene().name != "MenuScene"; ++frame) {
            run.Step();
        }
        EXPECT_EQ(run.Scenes().ActiveScene().name, "MenuScene");
        UserController& user = *ControllerManager::Instance()->UserController;
        if (gold > 0) {
            user.SetGold(gold);
            user.SetUserLevel(17);
            user.SaveCurrentUser(true);
        }
        // Copied before the shutdown, so the returned profile does not depend on objects of the
        // ended run.
        const User profile = user.CurrentUser();
        run.Shutdown();
        return profile;
    };
    const User stored = boot(1234);

    const std::filesystem::path settings = DataFolder() / "malformed.json";
    struct Case {
        const char* settings;
        const char* error;
    };
    // A step of an unknown kind, a module naming a step that the graph lacks, and two steps that
    // depend on each other, reported as the path leading back to its start.
    for (const Case& c : {
             Case{R"({"NorvoInitializationSteps": {"steps": [{"name": "Root", "kind": "Bogus"}]}})",
                  R"(NorvoInitializationSteps.json with the member "NorvoInitializationSteps" of )"},
             Case{R"({"UISettings": {"_moduleInitializationStep": "Missing"}})",
                  R"(_moduleInitializationStep: names no step of the start-up graph: "Missing")"},
             Case{R"({"NorvoInitializationSteps": {"steps": [
                    {"name": "Root", "kind": "SDKInitializationStep", "dependencies": ["Loop"]},
                    {"name": "Loop", "kind": "SDKInitializationStep", "dependencies": ["Root"]}]}})",
                  R"(steps[0] "Root": is in a dependency cycle: "Root" -> "Loop" -> "Root")"},
         }) {
        SCOPED_TRACE(c.settings);
        ASSERT_TRUE(engine::Files::WriteAllText(settings, c.settings));
        const auto file = engine::SettingsFile::Read(settings);
        ASSERT_TRUE(file) << file.Error();
        engine::Settings::UseFile(*file);
        // Without this, the refusal logged in the case before would still satisfy the check below.
        log.Clear();
        const User after = boot(0);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[NORVO] The framework does not start"));
        EXPECT_FALSE(log.Contains("[INITIALIZER]"));
        EXPECT_EQ(after.Gold, stored.Gold);
        EXPECT_EQ(after.Level, stored.Level);
        EXPECT_EQ(after.NickName, stored.NickName);
        EXPECT_EQ(after.FirstOpenVersion, stored.FirstOpenVersion);
    }
}

// The analytics module's lines of a started game's session, as a run paused and resumed by its
// script and then quit writes them: the session's start, its pause, its continue and the quit's
// pause.
TEST_F(FrameworkStartTest, AStartedGamesSessionIsTrackedThroughAPauseAResumeAndTheQuit) {
    norvo::testing::PublisherPeer publisher;
    ASSERT_TRUE(BootStartingTheFramework(publisher));
    engine.StepFrames(20);
    engine.SetPaused(true);
    engine.StepFrames(20);
    engine.SetPaused(false);
    engine.StepFrames(20);
    engine.Shutdown();  // the quit; the publisher client goes before its peer

    const int initialize = LineOf("[TRACK] AnalyticsManager Initialize");
    const int start = LineOf("[TRACK] TrackSessionStart | SDK Version:2.0.1 | Session ID:");
    const int pause = LineOf("[TRACK] TrackSessionPause | SDK Version:2.0.1 | Session ID:");
    const int resume = LineOf("[TRACK] TrackSessionContinue | SDK Version:2.0.1 | Session ID:");
    // A missing line has to fail here, since a negative position would pass the comparison below
    // as the smaller one.
    ASSERT_GE(initialize, 0);
    EXPECT_LT(initialize, start);
    EXPECT_LT(start, pause);
    EXPECT_LT(pause, resume);
    EXPECT_EQ(log.Count("[TRACK] TrackSessionStart | "), 1);
    EXPECT_EQ(log.Count("[TRACK] TrackSessionContinue | "), 1);
    // One pause comes from SetPaused(true), the other from the shutdown.
    EXPECT_EQ(log.Count("[TRACK] TrackSessionPause | "), 2);
    const auto lines = log.Lines();
    // Searching from the back finds the quit's pause, the last one written. The distance to rend
    // less one is its index from the front: with ten lines and a match on the last, 10 - 1 = 9. No
    // match gives -1, which fails the check.
    const auto quit = std::find_if(lines.rbegin(), lines.rend(), [](const engine::LogCapture::Line& line) {
        return line.message.rfind("[TRACK] TrackSessionPause | ", 0) == 0;
    });
    EXPECT_GT(static_cast<int>(std::distance(quit, lines.rend())) - 1, resume);
}

}  // namespace
}  // namespace quendle
