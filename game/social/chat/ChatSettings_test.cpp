/*
 * Checks that EffectivePort keeps the configured port for a loopback host and answers 8080 for the
 * other hosts.
 */
#include "game/social/chat/ChatSettings.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

TEST(ChatSettingsTest, ThePortMovesForALoopbackHostOnly) {
    // "127.0.0.1.example" begins like a loopback address yet expects 8080, so matching the host by
    // its prefix would fail here.
    const struct {
        const char* host;
        int port;
        int effective;
    } cases[] = {
        {"127.0.0.1", 40123, 40123},
        {"localhost", 40123, 40123},
        {"::1", 40123, 40123},
        {"chat.quendle.example", 40123, 8080},
        {"127.0.0.1.example", 40123, 8080},
        {"chat.quendle.example", 8080, 8080},
    };
    for (const auto& c : cases) {
        ChatSettings settings;
        settings.host = c.host;
        settings.port = c.port;
        EXPECT_EQ(settings.EffectivePort(), c.effective) << c.host;
    }
}

}  // namespace
}  // namespace quendle
