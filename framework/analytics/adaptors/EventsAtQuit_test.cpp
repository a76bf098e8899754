/*
 * Runs the framework twice over one preferences store and checks the fate of the analytics events
 * raised while the first run shuts down. After that shutdown they must lie in the store, and
 * during the second run the publisher peer must receive them and their stored copies must go.
 * Start boots each run, a subscription to the platform's event signal gathers the ids raised
 * during the quit, and the peer's handler gathers the ids it is sent. The handler and the test
 * share that last set under a mutex, and it is emptied between the runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Hadrel.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/ads/modelling/MachineLearningInstaller.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/adaptors/AnalyticsAdaptorKinds.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/economy_ui/EconomyInstaller.h"
#include "framework/host_modules/HostModules.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

namespace wire = HadrelClient::wire;

// Two runs of the whole framework against the publisher peer, sharing one preferences store: the
// first is quit after its start, the second starts on what the first left.
class EventsAtQuitTest : public testing::FrameworkFixture {
protected:
    // Everything is prepared before either engine boots, since both runs build their scene from
    // these same options and settings.
    EventsAtQuitTest() {
        CopyShippedAssets();
        options.extraInstallers = HostModuleInstallers();
        options.extraInstallers.push_back(std::make_shared<AdsInstaller>());
        options.extraInstallers.push_back(std::make_shared<EconomyInstaller>());
        options.extraInstallers.push_back(
            std::make_shared<AnalyticsInstaller>(AnalyticsAdaptorKindsOfThisBuild()));
        options.extraInstallers.push_back(std::make_shared<MachineLearningInstaller>());
        testing::PublisherPeer::StoreAcceptance(preferences);
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
        // The peer accepts every batch and notes the replay ids in a set, so an event delivered
        // twice still counts once.
        publisher.Endpoint().On<wire::Hadrel_trackEvents_args, wire::Hadrel_trackEvents_result>(
            "trackEvents", [this](const wire::Hadrel_trackEvents_args& args) {
                std::lock_guard lock(mutex);
                for (const wire::AnalyticsEvent& event : args.events) {
                    acknowledged.insert(event.replay_id);
                }
                wire::Hadrel_trackEvents_result result;
                result.success = true;
                // A Thrift result writes its success field only when this flag is set, so
                // assigning the value alone would send back no answer.
                result.__isset.success = true;
                return result;
            });
    }

    // Boots the framework on the engine and steps until it has started.
    NorvoGameManager* Start(engine::Engine& run) {
        // The scene builder keeps a pointer to the fixture and reads its options when the scene is
        // built, not when it is registered.
        run.Scenes().Register("Framework",
                              [this](engine::World& world) { NorvoFrameworkScene::Build(world, options); });
        run.Boot("Framework");
        NorvoGameManager* host = NorvoGameManager::Instance();
        // A missing host and a start that is not reached both come back as null, so a test has one
        // thing to assert.
        if (host == nullptr || !norvo::testing::StepUntil(run, [&] { return host->Started(); })) {
            return nullptr;
        }
        return host;
    }
    bool Acknowledged(const std::string& replayId) {
        std::lock_guard lock(mutex);
        return acknowledged.contains(replayId);
    }

    testing::PublisherPeer publisher;
    NorvoSceneOptions options;
    std::mutex mutex;
    std::set<std::string> acknowledged;
};

TEST_F(EventsAtQuitTest, EventsTrackedAtTheQuitAreStoredAndSentAfterTheNextRunsLogin) {
    NorvoGameManager* host = Start(engine);
    ASSERT_NE(host, nullptr);
    std::vector<std::string> atQuit;
    bool quitting = false;
    host->Platform()->Events().AnalyticsEventRequested.Add(
        [&](const platform_clients::AnalyticsEvent& event) {
            // The subscription sees every event of the run from here on, but only those raised
            // after the flag goes up, just before Shutdown, are kept.
            if (quitting) {
                atQuit.push_back(event.replay_id.Value());
            }
        });
    quitting = true;
    engine.Shutdown();

    // The analytics module's quit tracks the session's pause, after which the client closes.
    ASSERT_FALSE(atQuit.empty());
    EXPECT_LT(LineOf("[TRACK] TrackSessionPause | "), LineOf("Disposed NorvoPlatformClient"));
    // The lookup is one text in which each id is followed by a comma. Searching with the comma
    // keeps an id from matching the beginning of a longer one: a1 is sought as "a1," and is not
    // found in "a12,".
    const std::string lookup = preferences.GetString("norvo_platform_NorvoEventLookup");
    for (const std::string& id : atQuit) {
        EXPECT_TRUE(preferences.HasKey("norvo_event_" + id)) << id;
        EXPECT_NE(lookup.find(id + ","), std::string::npos) << lookup;
    }

    {
        // A batch may have left just before the client closed: only the next run's answers count.
        std::lock_guard lock(mutex);
        acknowledged.clear();
    }
    engine::Engine next(TenMillisecondFrames());
    engine::EngineServices nextServices(next);
    ASSERT_NE(Start(next), nullptr);
    // Both halves are needed: the acknowledgement shows that the event arrived, the missing key
    // that the store has let go of it.
    EXPECT_TRUE(norvo::testing::StepUntil(next, [&] {
        return std::all_of(atQuit.begin(), atQuit.end(), [&](const std::string& id) {
            return Acknowledged(id) && !preferences.HasKey("norvo_event_" + id);
        });
    }));
    next.Shutdown();  // the publisher client goes before its peer
}

}  // namespace
}  // namespace norvo
