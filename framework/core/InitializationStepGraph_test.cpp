/*
 * Tests the start-up graph from asset text to finished steps, with the fixture's scripted services
 * standing behind the service steps. A test writes an asset, loads it through the same settings
 * reader as the host, runs the root and steps frames until the expected state is reached. Order is
 * judged by the position of lines in the captured log, and the use of a service by its recorded
 * call names. The last test covers assets that must be refused, whether by the reader or by the
 * graph's own check.
 */
#include "framework/core/InitializationStepGraph.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "framework/core/AdManagerInitializationStep.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/platform/NorvoPlatform.h"
#include "framework/platform/NorvoSettings.h"

namespace norvo {
namespace {

class InitializationStepGraphTest : public testing::FrameworkFixture {
protected:
    // Reads the fixture asset as the host does and makes the graph; the test fails on errors.
    std::shared_ptr<InitializationStepGraph> LoadGraph(const std::string& asset) {
        WriteAsset("NorvoInitializationSteps", asset);
        auto read = ReadNorvoSettings<NorvoInitializationSteps>();
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        auto loaded = InitializationStepGraph::Load(read.record, Services(), read.source);
        EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        return loaded.graph;
    }

    // Gives the errors of whichever stage refuses the asset first: the reader for a wrong JSON
    // shape, otherwise the graph's check. In the second case it also expects that no graph was
    // handed out.
    std::vector<std::string> LoadErrors(const std::string& asset) {
        WriteAsset("NorvoInitializationSteps", asset);
        auto read = ReadNorvoSettings<NorvoInitializationSteps>();
        if (!read.errors.empty()) {
            return read.errors;
        }
        auto loaded = InitializationStepGraph::Load(read.record, Services(), read.source);
        EXPECT_EQ(loaded.graph, nullptr);
        return loaded.errors;
    }

    // The name must be one of the asset's steps, as Find gives null for others and the result is
    // used unchecked.
    bool Finished(const std::shared_ptr<InitializationStepGraph>& graph, const char* name) {
        return graph->Find(name)->IsInitialized();
    }
};

TEST_F(InitializationStepGraphTest, AStepWithoutDependenciesFinishesAtTheNextRunOfTheListNotInsideRun) {
    const auto graph =
        LoadGraph(R"({"root": "Root", "steps": [{"name": "Root", "kind": "SDKInitializationStep"}]})");
    int raised = 0;
    // Has to be added before the step finishes, because the event does not reach later listeners.
    graph->Root()->Initialized().Add([&] { ++raised; });

    graph->Root()->Run();
    // These four lines are logged inside Run itself, since with no dependencies there is nothing
    // to wait for; only the finish is put off to a later frame.
    EXPECT_TRUE(log.Contains("[INITIALIZER] Root started initialization at "));
    EXPECT_TRUE(log.Contains("[INITIALIZER] Root already initialized"));
    EXPECT_TRUE(log.Contains(" Root internal step"));
    EXPECT_TRUE(log.Contains(" Root finalizing step"));
    EXPECT_FALSE(graph->Root()->IsInitialized());

    // Handed in before the first frame, taken into the list at its end, run in the second.
    engine.Step();
    EXPECT_FALSE(graph->Root()->IsInitialized());
    engine.Step();
    EXPECT_TRUE(graph->Root()->IsInitialized());
    EXPECT_TRUE(log.Contains("[INITIALIZER] Root finalized initialization."));
    EXPECT_EQ(raised, 1);

    // Run again does nothing, and a listener added after the finish is never called.
    graph->Root()->Initialized().Add([&] { ++raised; });
    graph->Root()->Run();
    // The condition cannot become true, so this just lets frames pass in which a wrong second
    // start or event would show.
    FramesUntil([] { return false; }, 5);
    EXPECT_EQ(log.Count("Root started initialization"), 1);
    // Still 1: had the second listener been called as well, the count would be 2.
    EXPECT_EQ(raised, 1);
}

// Left and Right both depend on Shared, so Shared is asked to run twice and must work only once.
TEST_F(InitializationStepGraphTest, ASharedDependencyRunsOnceAndEveryDependantWorksAfterIt) {
    const auto graph = LoadGraph(R"({"root": "Root", "steps": [
        {"name": "Root", "kind": "SDKInitializationStep", "dependencies": ["Left", "Right"]},
        {"name": "Left", "kind": "SDKInitializationStep", "dependencies": ["Shared"]},
        {"name": "Right", "kind": "SDKInitializationStep", "dependencies": ["Shared"]},
        {"name": "Shared", "kind": "SDKInitializationStep"}]})");
    graph->Root()->Run();
    ASSERT_GT(FramesUntil([&] { return graph->Root()->IsInitialized(); }), 0);

    EXPECT_EQ(log.Count("Shared started initialization"), 1);
    EXPECT_EQ(log.Count(" Shared internal step"), 1);
    EXPECT_EQ(log.Count(" Left afterInit"), 1);
    // The log position stands for time: a smaller line number means the line was written earlier.
    const int sharedDone = LineOf("Shared finalized initialization.");
    EXPECT_LT(sharedDone, LineOf(" Left internal step"));
    EXPECT_LT(sharedDone, LineOf(" Right internal step"));
    EXPECT_LT(LineOf("Right finalized initialization."), LineOf(" Root internal step"));
}

TEST_F(InitializationStepGraphTest, AStepWaitsForItsLastDependencyAndStartsAtOnceWhenAllHadFinished) {
    // This script keeps the social SDK's answer back long enough that Slow is still unfinished ten
    // frames after Fast is done.
    socialSdk->ScriptInit({0.5, 0, false});
    const auto graph = LoadGraph(R"({"root": "Root", "steps": [
        {"name": "Root", "kind": "SDKInitializationStep", "dependencies": ["Fast", "Slow"]},
        {"name": "Late", "kind": "SDKInitializationStep", "dependencies": ["Fast", "Slow"]},
        {"name": "Fast", "kind": "SDKInitializationStep"},
        {"name": "Slow", "kind": "FacebookSDKInitializationStep"}]})");
    graph->Root()->Run();
    ASSERT_GT(FramesUntil([&] { return Finished(graph, "Fast"); }), 0);
    FramesUntil([] { return false; }, 10);
    EXPECT_FALSE(Finished(graph, "Slow"));
    // LineOf gives -1 for a line that was not logged, so Root has not begun its own work with only
    // one of its two dependencies finished.
    EXPECT_EQ(LineOf(" Root internal step"), -1);

    ASSERT_GT(FramesUntil([&] { return graph->Root()->IsInitialized(); }), 0);
    EXPECT_LT(LineOf("Slow finalized initialization."), LineOf(" Root internal step"));
    EXPECT_EQ(socialSdk->Record().CallNames(),
              (std::vector<std::string>{"Init", "InitCompleted", "ActivateApp"}));

    // Nothing depends on Late, so running Root did not start it. Both of its dependencies are
    // finished by now, and the lines must be there straight after Run, with no frame in between.
    graph->Find("Late")->Run();
    EXPECT_TRUE(log.Contains("[INITIALIZER] Late already initialized"));
    EXPECT_TRUE(log.Contains(" Late finalizing step"));
}

// The service answers on another thread, while the finished event must still be raised on the main
// one.
TEST_F(InitializationStepGraphTest, AStepFinalizedOnAWorkerThreadFinishesOnTheMainThread) {
    const auto graph = LoadGraph(R"({"root": "Root", "steps": [
        {"name": "Root", "kind": "SDKInitializationStep", "dependencies": ["AppAnalytics"]},
        {"name": "AppAnalytics", "kind": "FirebaseSDKInitializationStep"}]})");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id finishedOn;
    graph->Find("AppAnalytics")->Initialized().Add([&] { finishedOn = std::this_thread::get_id(); });

    graph->Root()->Run();
    ASSERT_TRUE(StepUntil([&] { return graph->Root()->IsInitialized(); }));
    EXPECT_EQ(finishedOn, mainThread);
    EXPECT_TRUE(log.Contains("[TRACK] Firebase SDK Initialized"));
    std::ostringstream mainId;
    // A thread id can only be turned into text by streaming it, and the log line carries it in
    // that form.
    mainId << mainThread;
    // The finalizing line must not carry the main thread's id, which shows that the step was
    // finalized elsewhere. Without this check the test would pass even if no second thread took
    // part.
    EXPECT_FALSE(log.Contains("[INITIALIZER] " + mainId.str() + " AppAnalytics finalizing step"));
    EXPECT_EQ(appAnalytics->Record().CallNames(),
              (std::vector<std::string>{"CheckAndFixDependenciesAsync", "DefaultApp"}));
}

TEST_F(InitializationStepGraphTest, AFailingServiceLeavesItsStepAndTheRootUnfinished) {
    // Both services are scripted to fail, while Other has no service and must finish regardless.
    appAnalytics->ScriptDependencyCheck({0.0, 1, false});
    adMediation->ScriptInitialize({0.0, 1, false});
    const auto graph = LoadGraph(R"({"root": "Root", "steps": [
        {"name": "Root", "kind": "SDKInitializationStep", "dependencies": ["AppAnalytics", "Mediation", "Other"]},
        {"name": "AppAnalytics", "kind": "FirebaseSDKInitializationStep"},
        {"name": "Mediation", "kind": "MAXSDKInitializationStep"},
        {"name": "Other", "kind": "SDKInitializationStep"}]})");
    graph->Root()->Run();
    ASSERT_TRUE(StepUntil(
        [&] { return log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"); }));
    // Gives the steps a further hundred frames, so that a finish that merely comes late would be
    // noticed.
    FramesUntil([] { return false; }, 100);
    EXPECT_TRUE(Finished(graph, "Other"));
    EXPECT_FALSE(Finished(graph, "AppAnalytics"));
    EXPECT_FALSE(Finished(graph, "Mediation"));
    // Root stays unfinished although one of its three dependencies is done, as it waits for all of
    // them.
    EXPECT_FALSE(graph->Root()->IsInitialized());
    EXPECT_TRUE(log.Contains("[AD MEDIATION] The SDK failed to initialise"));
}

TEST_F(InitializationStepGraphTest, TheServiceStepsDriveTheirServices) {
    platformUserId = "user-1";
    // AppAnalytics is not among Root's dependencies; it is reached through Properties, which needs
    // it finished first.
    const auto graph = LoadGraph(R"({"root": "Root", "steps": [
        {"name": "Root", "kind": "SDKInitializationStep",
         "dependencies": ["Properties", "GameAnalytics", "Mediation", "Ads", "Attribution"]},
        {"name": "AppAnalytics", "kind": "FirebaseSDKInitializationStep"},
        {"name": "Properties", "kind": "FirebaseAnalyticsInitializationStep", "dependencies": ["AppAnalytics"]},
        {"name": "GameAnalytics", "kind": "GameAnalyticsSDKInitializationStep"},
        {"name": "Mediation", "kind": "MAXSDKInitializationStep"},
        {"name": "Ads", "kind": "AdManagerInitializationStep", "providerInitStep": "Mediation"},
        {"name": "Attribution", "kind": "AdjustSDKInitializationStep"}]})");
    const auto* ads = dynamic_cast<const AdManagerInitializationStep*>(graph->Find("Ads").get());
    ASSERT_NE(ads, nullptr);
    // Compares pointers: the ad step must hold the graph's own Mediation step, not another one of
    // the same kind.
    EXPECT_EQ(ads->ProviderInitStep(), graph->Find("Mediation"));

    graph->Root()->Run();
    ASSERT_TRUE(StepUntil([&] { return graph->Root()->IsInitialized(); }));
    EXPECT_TRUE(log.Contains("[TRACK] Firebase Adaptor Initialized"));
    EXPECT_TRUE(log.Contains("[MAX-SDK-Init-Step] country:US:consentDialogState:Unknown"));
    // The key is handed to the mediation SDK but must not turn up in the log.
    EXPECT_FALSE(log.Contains("fixture-sdk-key"));

    const auto properties = appAnalytics->Record().Calls();
    // Two calls come from AppAnalytics (the dependency check and the default app) and two from
    // Properties, so the properties stand at 2 and 3. It is an ASSERT because the lines below
    // index into the list.
    ASSERT_EQ(properties.size(), 4u);
    EXPECT_EQ(properties[2]["name"], "sdk_version");
    EXPECT_EQ(properties[2]["value"], "2.0.1");
    EXPECT_EQ(properties[3]["name"], "current_app_version");
    EXPECT_EQ(properties[3]["value"], "1.2.3");
    EXPECT_EQ(gameAnalytics->Record().CallNames(),
              (std::vector<std::string>{"ConfigureBuild", "Initialize"}));
    EXPECT_TRUE(gameAnalytics->IsInitialized());
    // A release build: no verbose logging, no debugger.
    EXPECT_EQ(adMediation->Record().CallNames(),
              (std::vector<std::string>{"SetSdkKey", "InitializeSdk", "SdkInitialized"}));

    // Every platform login from then on sets the mediation user id.
    NorvoPlatform::NorvoPlatformInitialized().Invoke();
    EXPECT_EQ(adMediation->UserId(), "user-1");
    // The id is changed between two logins to show that it is read anew at each one: a value kept
    // from the start would still be "user-1".
    platformUserId = "user-2";
    NorvoPlatform::NorvoPlatformInitialized().Invoke();
    EXPECT_EQ(adMediation->UserId(), "user-2");
}

TEST_F(InitializationStepGraphTest, TheSocialStepFinishesAlsoWhenTheSdkWasAlreadyInitialised) {
    bool initialised = false;
    // The SDK is initialised here, ahead of the step, to reach the case where the step finds it
    // ready.
    socialSdk->Init([&] { initialised = true; });
    ASSERT_GT(FramesUntil([&] { return initialised; }), 0);
    const auto graph = LoadGraph(
        R"({"root": "Social", "steps": [{"name": "Social", "kind": "FacebookSDKInitializationStep"}]})");
    graph->Root()->Run();
    ASSERT_GT(FramesUntil([&] { return graph->Root()->IsInitialized(); }), 0);
    // Init and InitCompleted stem from the call above. Their appearing once shows that the step
    // did not initialise again and went straight to ActivateApp.
    EXPECT_EQ(socialSdk->Record().CallNames(),
              (std::vector<std::string>{"Init", "InitCompleted", "ActivateApp"}));
}

TEST_F(InitializationStepGraphTest, AMalformedGraphIsReportedWithTheAssetAndTheEntry) {
    struct Case {
        const char* asset;
        const char* error;
    };
    // Each case holds one mistake and a part of the message it must give. In the cycle case the
    // walk goes A, B, C and meets A still open, so the error is laid on steps[0]. In the last case
    // "steps" is an object, which the reader refuses before a graph is attempted.
    for (
        const Case& c : {
            Case{R"({"root": "A", "steps": [{"name": "A", "kind": "ConsentStep"}]})",
                 R"(steps[0] "A": unknown step kind "ConsentStep")"},
            Case{
                R"({"root": "A", "steps": [{"name": "A", "kind": "SDKInitializationStep", "dependencies": ["B"]}]})",
                R"(steps[0] "A": dependency names no step: "B")"},
            Case{R"({"root": "Missing", "steps": [{"name": "A", "kind": "SDKInitializationStep"}]})",
                 R"(root: names no step: "Missing")"},
            Case{R"({"steps": [{"name": "A", "kind": "SDKInitializationStep"}]})",
                 "root: no root step is named"},
            Case{R"({"root": "A", "steps": [{"name": "A", "kind": "SDKInitializationStep"},
                                             {"name": "A", "kind": "SDKInitializationStep"}]})",
                 R"(steps[1] "A": uses the name of steps[0])"},
            Case{R"({"root": "A", "steps": [
                    {"name": "A", "kind": "SDKInitializationStep", "dependencies": ["B"]},
                    {"name": "B", "kind": "SDKInitializationStep", "dependencies": ["C"]},
                    {"name": "C", "kind": "SDKInitializationStep", "dependencies": ["A"]}]})",
                 R"(steps[0] "A": is in a dependency cycle: "A" -> "B" -> "C" -> "A")"},
            Case{R"({"root": "A", "steps": [{"name": "A", "kind": "AdManagerInitializationStep",
                                             "providerInitStep": "Max"}]})",
                 R"(steps[0] "A": providerInitStep names no step: "Max")"},
            Case{R"({"root": "A", "steps": {"A": 1}})", "steps: expected an array"},
        }) {
        const auto errors = LoadErrors(c.asset);
        // Must stop the test here when the list is empty, since front() is used below.
        ASSERT_FALSE(errors.empty()) << c.error;
        const std::string path = (folder / "assets" / "config" / "NorvoInitializationSteps.json").string();
        // The asset's full path followed by a colon has to be in the message, so that a reader of
        // the log can tell which file to mend.
        EXPECT_NE(errors.front().find(path + ": "), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    }
}

}  // namespace
}  // namespace norvo
