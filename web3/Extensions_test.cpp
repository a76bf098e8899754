/*
 * Covers the logger, the conversions, the guarded insert, the time-out wait and the component
 * searches on a headless engine. The harness supplies the engine, its frames and the captured log.
 * The wait needs a MainThreadDispatcher in the world, so that test adds one first, and the search
 * test steps a frame before it counts.
 */
#include "web3/Extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"
#include "web3/DontDestroyOnLoad.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

class ExtensionsTest : public ::testing::Test, public engine::EngineHarness {
protected:
    // Most expectations read the log, so each test starts with logging on.
    ExtensionsTest() { OvoLogger::EnableVerboseLogging(); }
};

TEST_F(ExtensionsTest, LoggerWritesItsTwoFormsAndNothingWhenSwitchedOff) {
    OvoLogger::Log("WalletData", "Saved Nft Id:7");
    OvoLogger::LogWarning("plain warning");
    OvoLogger::DisableVerboseLogging();
    OvoLogger::LogError("Tag", "hidden error");
    OvoLogger::LogError("hidden error");
    // The switch is set through static calls and not per test, so it is turned back on before
    // leaving.
    OvoLogger::EnableVerboseLogging();

    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].message, "[OmnaraSDK]|[WalletData] Saved Nft Id:7");
    EXPECT_EQ(log.Lines()[1].type, engine::LogType::Warning);
    EXPECT_EQ(log.Lines()[1].message, "[OmnaraSDK] plain warning");
}

TEST_F(ExtensionsTest, ConversionsAndTheGuardedInsert) {
    // In order: empty, not a number, zero, negative, trailing text and a leading space.
    for (const char* zero : {"", "abc", "0", "-3", "12.5x", " 4"}) {
        EXPECT_EQ(Extensions::ZeroIfEmptyOrNull(zero), "0") << zero;
    }
    EXPECT_EQ(Extensions::ZeroIfEmptyOrNull("12.5"), "12.5");
    // This value is beyond 64-bit integers and must come back digit for digit.
    EXPECT_EQ(Extensions::ZeroIfEmptyOrNull("1000000000000000000000"), "1000000000000000000000");

    const engine::CalendarTime epoch = Extensions::ToDateTime(0);
    EXPECT_EQ(epoch.year, 1970);
    EXPECT_EQ(epoch.day, 1);
    // 86,400,000 milliseconds are exactly 24 hours, so the date moves on one day and the hour
    // stays 0.
    const engine::CalendarTime nextDay = Extensions::ToDateTime(86'400'000);
    EXPECT_EQ(nextDay.day, 2);
    EXPECT_EQ(nextDay.hour, 0);

    std::map<std::string, std::string> parameters{{"level", "3"}};
    // The key exists, so "3" must survive and the warning must name the refused "4".
    Extensions::TryAdd(parameters, std::string("level"), std::string("4"));
    Extensions::TryAdd(parameters, std::string("mode"), std::string("endless"));
    EXPECT_EQ(parameters.at("level"), "3");
    EXPECT_EQ(parameters.at("mode"), "endless");
    EXPECT_TRUE(
        log.Contains("[OmnaraSDK]|[Extensions] key:level already exist with the value:4, not adding"));
}

TEST_F(ExtensionsTest, TheTimeOutTestsBeforeEachWaitAndRunsTheCallbackEitherWay) {
    engine.GetWorld().CreateObject("Omnara").AddComponent<MainThreadDispatcher>();
    // Frames of 10 ms: a 100 ms wait is ten frames.
    struct Case {
        const char* name;
        int holdsAfterChecks;  // the condition holds from this check on; 0: never
        int expectedChecks;
    };
    for (const Case c :
         {Case{"never holds", 0, 3}, Case{"holds after the first wait", 2, 2}, Case{"holds at once", 1, 1}}) {
        SCOPED_TRACE(c.name);
        int checks = 0;
        bool done = false;
        // The counter equals the target at one check only, which is enough because the wait ends
        // at the first true result.
        Extensions::StartTimeOut(
            2, 100, [&] { return ++checks == c.holdsAfterChecks; }, [&] { done = true; });
        const int frames = FramesUntil([&] { return done; }, 100);
        // Three checks mean two waits, so about 22 frames; one check means no wait and about 0.
        EXPECT_EQ(checks, c.expectedChecks);
        // Each wait is one pass to be taken over and ten frames of real time.
        EXPECT_NEAR(frames, (c.expectedChecks - 1) * 11, 2);
    }
    bool after = false;
    // One failed test, one wait and a second failed test lead to the throwing callback, whose
    // error must be logged once and not escape the frame.
    Extensions::StartTimeOut(
        1, 10, [] { return false; }, [] { throw std::runtime_error("no wallet answer"); });
    // The condition holds at the first test, so this callback runs inside the call, even with no
    // attempts allowed.
    Extensions::StartTimeOut(
        0, 10, [] { return true; }, [&] { after = true; });
    engine.StepFrames(5);
    EXPECT_TRUE(after);
    EXPECT_EQ(log.Count("A time-out wait ended with an error: no wallet answer"), 1);
}

class Marker final : public engine::Component {};

TEST_F(ExtensionsTest, ComponentSearchesAndTheKeptRootThatStaysAlone) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& first = world.CreateObject("Omnara");
    first.AddComponent<DontDestroyOnLoad>();
    first.AddComponent<Marker>();
    engine::GameObject& child = world.CreateObject("Child", &first);
    child.AddComponent<Marker>();
    // The inactive child must still be found by the searches below.
    child.SetActive(false);
    engine::GameObject& sceneRoot = world.CreateObject("Panel");
    world.CreateObject("Popup", &sceneRoot).AddComponent<Marker>();
    sceneRoot.AddComponent<Marker>();
    // Wakes after the first holder, so its own object is the one removed.
    engine::GameObject& second = world.CreateObject("Omnara again");
    second.AddComponent<DontDestroyOnLoad>();
    engine.Step();

    // The four are the kept root, its inactive child, Panel and Popup.
    EXPECT_EQ(Extensions::GetAllInstancesOfMono<Marker>(world).size(), 4u);
    // Only Popup counts, as the searched parent's own Marker is left out.
    EXPECT_EQ(Extensions::GetAllInstancesOfMono<Marker>(sceneRoot.GetTransform()).size(), 1u);
    EXPECT_EQ(Extensions::GetAllInstancesOfMono<Marker>(first.GetTransform()).size(), 1u);
    const auto kept = Extensions::GetDontDestroyOnLoadObjects(world);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], &first);
}

}  // namespace
}  // namespace omnara
