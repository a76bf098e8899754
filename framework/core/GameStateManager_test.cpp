/*
 * Exercises the game-state manager through its public calls, once with listeners that return
 * normally and once with one that throws. Listeners append to a local list, so its contents show
 * both who was called and in what order.
 */
#include "framework/core/GameStateManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"

namespace norvo {
namespace {

TEST(GameStateManager, EverySetLogsAndNotifiesTheListenersInOrderAlsoForTheSameState) {
    engine::LogCapture log;
    GameStateManager states;
    int completed = 0;
    // Added before Initialize, because completion is raised inside that call and the counter must
    // already be listening.
    states.InitCompleted().Add([&] { ++completed; });
    states.Initialize(nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(states.IsInitCompleted());
    EXPECT_EQ(states.GetCurrentState(), GameState::Start);

    std::vector<std::string> calls;
    states.SubscribeStateChange(
        [&](GameState state) { calls.push_back("a " + std::string(ToString(state))); });
    const auto second = states.SubscribeStateChange(
        [&](GameState state) { calls.push_back("b " + std::string(ToString(state))); });
    states.SetCurrentState(GameState::CoreGame);
    // The setter does not compare old and new state, so two sets with two listeners give four
    // calls and two log lines.
    states.SetCurrentState(GameState::CoreGame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a CoreGame", "b CoreGame", "a CoreGame", "b CoreGame"}));
    EXPECT_EQ(log.Count("STATE CHANGED TO: CoreGame"), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "STATE CHANGED TO: CoreGame"));

    calls.clear();
    EXPECT_TRUE(states.UnsubscribeStateChange(second));
    // The first removal used up the token, so the second finds nothing and returns false.
    EXPECT_FALSE(states.UnsubscribeStateChange(second));
    states.SetCurrentState(GameState::GameOverVictory);
    EXPECT_EQ(calls, (std::vector<std::string>{"a GameOverVictory"}));
    EXPECT_EQ(states.GetCurrentState(), GameState::GameOverVictory);
}

TEST(GameStateManager, AThrowingListenerEndsTheNotificationAfterTheStateChanged) {
    GameStateManager states;
    std::vector<std::string> calls;
    // Subscribed first, so the empty list below proves that the exception stopped the event before
    // the second listener.
    states.SubscribeStateChange([](GameState) { throw std::runtime_error("listener"); });
    states.SubscribeStateChange([&](GameState) { calls.emplace_back("after"); });
    EXPECT_THROW(states.SetCurrentState(GameState::AdBreak), std::runtime_error);
    EXPECT_EQ(states.GetCurrentState(), GameState::AdBreak);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace norvo
