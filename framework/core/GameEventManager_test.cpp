/*
 * Checks the game-event module through its public calls, with the log captured so that refusals
 * can be read back. The tests cover start-up, payload identity, changes to the listener list
 * during a dispatch, repeated bindings and refused calls. The fixture leaves the module
 * uninitialised, so each test chooses when to call Initialize.
 */
#include "framework/core/GameEventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "framework/core/ModuleSettings.h"

namespace norvo {
namespace {

struct Settings final : ModuleSettings, IGameEventSettings {};

class GameEventManagerTest : public ::testing::Test {
protected:
    void Initialize() { manager.Initialize(std::make_shared<Settings>()); }

    engine::LogCapture log;
    GameEventManager manager;
    std::vector<std::string> calls;
};

// A member listener, for the removal of the most recent occurrence of a binding.
struct Listener {
    std::vector<std::string>* calls;
    // Reads the first text of a non-null payload, so tests must not send it an empty one.
    void OnEvent(const GameEventData* data) { calls->push_back(data != nullptr ? data->front() : "null"); }
};

TEST_F(GameEventManagerTest, InitializeMakesEveryTypeReadyCompletesAtOnceAndReadiesTheTrackingApi) {
    int completed = 0;
    // Subscribed before Initialize because completion happens inside that call. The inner check
    // shows the flag is already set when listeners run.
    manager.InitCompleted().Add([&] {
        EXPECT_TRUE(manager.IsInitCompleted());
        ++completed;
    });
    EXPECT_FALSE(manager.IntegrationEvents().IsInitialized());
    Initialize();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(manager.IsInitRequested());
    EXPECT_TRUE(manager.IntegrationEvents().IsInitialized());

    for (int i = 0; i < GameEventTypeCount; ++i) {
        const auto type = static_cast<GameEventType>(i);
        // The index is captured by value since the listener outlives the loop pass; by reference,
        // it would refer to a variable that is gone.
        manager.SubscribeGameEvent(type, [&, i](const GameEventData* data) {
            calls.push_back(std::to_string(i) + (data == nullptr ? ":null" : ":" + data->at(0)));
        });
        manager.DispatchGameEvent(type);
        manager.DispatchGameEvent(type, GameEventData{"x"});
    }
    // 44 types with two dispatches each give 88 calls. Type 0 writes entries 0 and 1, and type 43
    // writes entries 86 and 87.
    ASSERT_EQ(calls.size(), 88u);
    EXPECT_EQ(calls[0], "0:null");
    EXPECT_EQ(calls[87], "43:x");
    EXPECT_EQ(ToString(GameEventType::OnATTBypassed), "OnATTBypassed");
    // An empty log shows that no type was refused, None included.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(GameEventManagerTest, EveryListenerGetsTheSamePayloadObjectAndAThrowingOneEndsTheDispatch) {
    Initialize();
    const GameEventData payload{"3", "0.5"};
    std::vector<const GameEventData*> seen;
    manager.SubscribeGameEvent(GameEventType::OnLevelFailed,
                               [&](const GameEventData* data) { seen.push_back(data); });
    manager.SubscribeGameEvent(GameEventType::OnLevelFailed, [&](const GameEventData* data) {
        seen.push_back(data);
        throw std::runtime_error("listener failed");
    });
    manager.SubscribeGameEvent(GameEventType::OnLevelFailed,
                               [&](const GameEventData* data) { seen.push_back(data); });

    EXPECT_THROW(manager.DispatchGameEvent(GameEventType::OnLevelFailed, payload), std::runtime_error);
    // Two equal addresses show that the payload was not copied, and the missing third entry shows
    // that the listener after the throwing one was skipped.
    EXPECT_EQ(seen, (std::vector<const GameEventData*>{&payload, &payload}));
}

TEST_F(GameEventManagerTest, ADispatchCallsTheListAsItStoodWhenItBegan) {
    Initialize();
    const auto type = GameEventType::OnCustomTrackingEvent;
    engine::EventToken self;
    // The token is captured by reference because it gets its value only after the subscription
    // returns, yet the listener needs it to remove itself.
    self = manager.SubscribeGameEvent(type, [&](const GameEventData*) {
        calls.push_back("self");
        manager.UnsubscribeGameEvent(type, self);
        manager.SubscribeGameEvent(type, [&](const GameEventData*) { calls.push_back("late"); });
    });
    manager.SubscribeGameEvent(type, [&](const GameEventData*) { calls.push_back("after"); });

    manager.DispatchGameEvent(type);
    // The first dispatch still reaches "after" although the list changed under it, and leaves out
    // "late", which was added meanwhile.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after"}));
    calls.clear();
    manager.DispatchGameEvent(type);
    // The new listener joined at the end, so it runs behind "after".
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "late"}));
}

TEST_F(GameEventManagerTest, ABindingAddedTwiceIsCalledTwiceAndRemovingItOnceLeavesOneCall) {
    Initialize();
    Listener listener{&calls};
    const auto type = GameEventType::OnSessionStart;
    manager.SubscribeGameEvent(type, &listener, &Listener::OnEvent);
    manager.SubscribeGameEvent(type, [&](const GameEventData*) { calls.push_back("between"); });
    manager.SubscribeGameEvent(type, &listener, &Listener::OnEvent);

    manager.DispatchGameEvent(type, GameEventData{"a"});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "between", "a"}));

    EXPECT_TRUE(manager.UnsubscribeGameEvent(type, &listener, &Listener::OnEvent));
    calls.clear();
    manager.DispatchGameEvent(type, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"null", "between"}));  // the later occurrence went
    // The first binding still exists, but under OnSessionStart; removal looks only at the list of
    // the given type.
    EXPECT_FALSE(manager.UnsubscribeGameEvent(GameEventType::OnSessionEnd, &listener, &Listener::OnEvent));
}

TEST_F(GameEventManagerTest, CallsBeforeInitializeOrWithATypeOutsideTheEnumerationAreRefusedWithALogLine) {
    int called = 0;
    EXPECT_FALSE(
        manager.SubscribeGameEvent(GameEventType::OnLevelStarted, [&](const GameEventData*) { ++called; })
            .IsValid());
    manager.DispatchGameEvent(GameEventType::OnLevelStarted);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "[Norvo Game Event] SubscribeGameEvent of OnLevelStarted refused: the game-event module "
                     "is not initialised"));
    EXPECT_TRUE(log.Contains("[Norvo Game Event] DispatchGameEvent of OnLevelStarted refused"));

    Initialize();
    manager.DispatchGameEvent(GameEventType::OnLevelStarted);
    // Dispatching after Initialize would raise the count if the early subscription had been
    // queued.
    EXPECT_EQ(called, 0);  // the refused subscription was not kept

    log.Clear();
    // These are the value just below the range, the first one past the last type (43), and one far
    // outside. The module is initialised by now, so only the type can cause the refusal.
    for (const int outside : {-1, 44, 1000}) {
        const auto type = static_cast<GameEventType>(outside);
        EXPECT_FALSE(manager.SubscribeGameEvent(type, [&](const GameEventData*) { ++called; }).IsValid());
        manager.DispatchGameEvent(type);
        EXPECT_TRUE(log.Contains("[Norvo Game Event] DispatchGameEvent refused: " + std::to_string(outside) +
                                 " is not a game event type"));
    }
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace norvo
