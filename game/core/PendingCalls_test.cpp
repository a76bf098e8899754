/*
 * Checks that repeated skips of one kind give one log line, that caller, call and reason each tell
 * kinds apart, and that forgetting makes them log again.
 */
#include "game/core/PendingCalls.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace quendle {
namespace {

TEST(PendingCallsTest, EachKindIsLoggedOnceAtInformationLevelUntilForgotten) {
    ForgetSkippedCalls();
    engine::LogCapture log;
    for (int call = 0; call < 3; ++call) {
        SkipPendingCall("Caller", "Peer.Call");
        SkipPendingCall("Caller", "Peer.Other");
        SkipPendingCall("Another", "Peer.Call");
        SkipAbsentControllerCall("Caller", "Peer.Call");
    }
    // Twelve calls leave four lines, in the order of the first pass, so the absent controller
    // comes last.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].message, "Caller: Peer.Call skipped, not built yet");
    EXPECT_EQ(log.Lines()[3].message, "Caller: Peer.Call skipped, controller absent");
    for (const engine::LogCapture::Line& line : log.Lines()) {
        EXPECT_EQ(line.type, engine::LogType::Log) << line.message;
    }
    EXPECT_EQ(log.Count("Another: Peer.Call"), 1);

    ForgetSkippedCalls();
    SkipPendingCall("Caller", "Peer.Call");
    SkipAbsentControllerCall("Caller", "Peer.Call");
    // The capture still holds the line from before the second forget, hence 2.
    EXPECT_EQ(log.Count("Caller: Peer.Call skipped, not built yet"), 2);
    EXPECT_EQ(log.Count("Caller: Peer.Call skipped, controller absent"), 2);
}

}  // namespace
}  // namespace quendle
