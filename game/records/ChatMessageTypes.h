/*
 * Numbers chat messages by kind from 1 to 9, so a zeroed value names none.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class ChatMessageTypes : std::int32_t {
    WelcomeChat = 1,
    JoinChat = 2,
    LeaveChat = 3,
    UpdateChat = 4,
    JoinGuild = 5,
    LeaveGuild = 6,
    UpdateGuild = 7,
    RequestHelp = 8,
    SendHelp = 9,
};

}  // namespace quendle
