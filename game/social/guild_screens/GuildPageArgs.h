/*
 * Carries the values and callbacks that the guild pages are arranged with, one argument class per
 * page. Each constructor takes its parameters by value and moves them into the fields, so the
 * object holds its own guild records and does not rely on the caller's variables, apart from what
 * a callback captures itself. The open and close actions go to the PopupArgs base and may be left
 * out.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/meta/popups/PopupArgs.h"
#include "game/records/GetGuildResponseDTO.h"

namespace quendle {

// What each guild page is arranged with: its own values, then the base's open and close actions,
// which the panel leaves empty.
using GuildCallback = std::function<void(const GetGuildResponseDTO&)>;
using GuildListCallback = std::function<void(const std::vector<GetGuildResponseDTO>&)>;

class GuildInfoBasicPopupArgs final : public PopupArgs {
public:
    GuildInfoBasicPopupArgs(GetGuildResponseDTO guildInfo, GuildCallback onUpdateGuild,
                            Action onNotLeaveGuild, GuildListCallback onLeaveGuild,
                            Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          GuildInfo(std::move(guildInfo)),
          OnUpdateGuild(std::move(onUpdateGuild)),
          OnNotLeaveGuild(std::move(onNotLeaveGuild)),
          OnLeaveGuild(std::move(onLeaveGuild)) {}

    GetGuildResponseDTO GuildInfo;
    GuildCallback OnUpdateGuild;
    Action OnNotLeaveGuild;
    // Receives a list of guild records, where OnUpdateGuild receives a single one.
    GuildListCallback OnLeaveGuild;
};

class GuildInfoAdvancedPopupArgs final : public PopupArgs {
public:
    using JoinCallback = std::function<void(bool isChangedGuild, const GetGuildResponseDTO&)>;

    // The guild is named by id alone, without its record; a caller with no current guild passes
    // std::nullopt.
    GuildInfoAdvancedPopupArgs(std::string guildId, std::optional<GetGuildResponseDTO> currentGuildInfo,
                               Action onNotJoinGuild, JoinCallback onJoinGuild, Action onPopupOpen = nullptr,
                               Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          GuildId(std::move(guildId)),
          CurrentGuildInfo(std::move(currentGuildInfo)),
          OnNotJoinGuild(std::move(onNotJoinGuild)),
          OnJoinGuild(std::move(onJoinGuild)) {}

    std::string GuildId;
    // May be empty, so test it before reading.
    std::optional<GetGuildResponseDTO> CurrentGuildInfo;
    Action OnNotJoinGuild;
    // Gets the changed flag first and then the guild; the OnJoinGuild of
    // GuildChangeTeamAlertPopupArgs has no such flag, so the two callbacks cannot be swapped.
    JoinCallback OnJoinGuild;
};

class GuildUpdatePopupArgs final : public PopupArgs {
public:
    GuildUpdatePopupArgs(GetGuildResponseDTO guildInfo, GuildCallback onUpdateGuild,
                         Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          GuildInfo(std::move(guildInfo)),
          OnUpdateGuild(std::move(onUpdateGuild)) {}

    GetGuildResponseDTO GuildInfo;
    GuildCallback OnUpdateGuild;
};

class GuildLeaveTeamAlertPopupArgs final : public PopupArgs {
public:
    // The two leave callbacks have the same types as in GuildInfoBasicPopupArgs, so that page's
    // callbacks can be handed on unchanged.
    GuildLeaveTeamAlertPopupArgs(GetGuildResponseDTO guildInfo, Action onNotLeaveGuild,
                                 GuildListCallback onLeaveGuild, Action onPopupOpen = nullptr,
                                 Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          GuildInfo(std::move(guildInfo)),
          OnNotLeaveGuild(std::move(onNotLeaveGuild)),
          OnLeaveGuild(std::move(onLeaveGuild)) {}

    GetGuildResponseDTO GuildInfo;
    Action OnNotLeaveGuild;
    GuildListCallback OnLeaveGuild;
};

class GuildChangeTeamAlertPopupArgs final : public PopupArgs {
public:
    // Both guilds have the same type, so the compiler accepts them in either order: the current
    // one goes first, the new one second.
    GuildChangeTeamAlertPopupArgs(GetGuildResponseDTO currentGuildInfo, GetGuildResponseDTO newGuildInfo,
                                  Action onNotJoinGuild, GuildCallback onJoinGuild,
                                  Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          CurrentGuildInfo(std::move(currentGuildInfo)),
          NewGuildInfo(std::move(newGuildInfo)),
          OnNotJoinGuild(std::move(onNotJoinGuild)),
          OnJoinGuild(std::move(onJoinGuild)) {}

    GetGuildResponseDTO CurrentGuildInfo;
    GetGuildResponseDTO NewGuildInfo;
    Action OnNotJoinGuild;
    GuildCallback OnJoinGuild;
};

}  // namespace quendle
