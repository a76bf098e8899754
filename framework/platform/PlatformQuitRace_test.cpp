#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "framework/platform/PlatformFixture.h"
#include "platform_clients/testing/WaitUntil.h"

namespace norvo {
namespace {

using namespace std::chrono_literals;

// The client's worker acknowledges a batch while the main thread quits the run and destroys the
// platform host, as the engine's shutdown does before the client's workers are joined. The
// acknowledgement's storage work goes onto the host's list, held directly; a lookup of the host
// component from the worker would race with its destruction (the thread sanitizer's build
// reports it) and find it gone.
class PlatformQuitRaceTest : public testing::PlatformFixture {};

TEST_F(PlatformQuitRaceTest, ABatchAcknowledgedWhileTheQuitDestroysTheHostIsKeptAndSentByTheNextRun) {
    std::atomic<bool> acknowledging{false};
    // Ahead of the layer's own listener: the worker stays in the acknowledgement while the main
    // thread quits.
    client->RequestSucceededEvent.Add([&](platform_clients::RequestHandler& request) {
        if (dynamic_cast<TrackAnalyticsEventsRequestHandler*>(&request) != nullptr) {
            acknowledging = true;
            std::this_thread::sleep_for(50ms);
        }
    });
    ASSERT_TRUE(Initialize());
    // After the layer's: the acknowledgement is over. Waited for without the pending set's lock,
    // which would order the host's destruction before the worker's queueing.
    std::atomic<bool> acknowledged{false};
    client->RequestSucceededEvent.Add([&](platform_clients::RequestHandler& request) {
        if (dynamic_cast<TrackAnalyticsEventsRequestHandler*>(&request) != nullptr) {
            acknowledged = true;
        }
    });
    platform->UpdateUserConsent(true, true);
    ASSERT_TRUE(StepUntil([this] { return platform->LoggedIn(); }));
    platform->TrackAnalyticsEvent("during_the_quit", {});
    const std::string key =
        "norvo_event_" + platform->Events().PendingAnalyticsEvents().at(0).replay_id.Value();
    ASSERT_TRUE(StepUntil([&] { return acknowledging.load(); }));

    platform->Quit();
    engine.GetWorld().Destroy(platformHost->GetGameObject());
    engine.Step();
    ASSERT_TRUE(platform_clients::testing::WaitUntil([&] { return acknowledged.load(); }));
    EndRun();
    EXPECT_FALSE(log.Contains("There is no platform host"));
    // Its deletion was queued for a frame that never came: the entry stays, to be sent again.
    ASSERT_TRUE(store.HasKey(key));

    NewRun();
    ASSERT_TRUE(Initialize());
    platform->UpdateUserConsent(true, true);
    EXPECT_TRUE(StepUntil([&] { return !store.HasKey(key); }));
    EXPECT_EQ(Batches().size(), 2u);
}

}  // namespace
}  // namespace norvo
