#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "game/records/GetGuildResponseDTO.h"
#include "game/records/GuildDataDTO.h"
#include "game/records/ReturnCodes.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class NetworkController;
class UserController;

// The game's client for guilds: each operation is one backend request whose answer goes back to
// the caller once, as its code and, only for code 0, its payload (null otherwise). The one guild
// state kept on the device is the joined guild's reference in the profile, changed only by a
// successful create, join or leave, always before the caller hears of it.
//
// The backend client keeps one completion per request kind and hands every reply of a kind to the
// newest caller, so requests of one kind go out one at a time here: a second one waits for the
// first's answer, and each answer reaches the caller that asked.
class GuildController : public engine::Component {
public:
    using GuildsCallback = std::function<void(ReturnCodes, const std::vector<GetGuildResponseDTO>*)>;
    using GuildCallback = std::function<void(ReturnCodes, const GetGuildResponseDTO*)>;
    using CodeCallback = std::function<void(ReturnCodes)>;

    engine::Event<> GuildJoined;
    engine::Event<> GuildLeaved;

    GuildController();
    ~GuildController() override;

    // Takes the profile and the backend client from the locator.
    void Start() override;

    void GetAppropriateJoinableGuilds(GuildsCallback callback);
    void SearchAppropriateGuilds(const std::string& searchPattern, GuildsCallback callback);
    void CreateGuild(const std::string& guildName, const std::string& guildDescription,
                     int minLevelRequirement, int avatar, int status, GuildCallback callback);
    void JoinGuild(const std::string& guildId, GuildCallback callback);
    void LeaveGuild(const std::string& guildId, GuildsCallback callback);
    void GetGuild(const std::string& guildId, GuildCallback callback);
    void UpdateGuild(const std::string& guildId, const std::string& guildName,
                     const std::string& guildDescription, int minLevelRequirement, int avatar, int status,
                     CodeCallback callback);

    // Overridable for screens tested without a profile.
    virtual bool IsUserJoinedGuild() const;

    // Stores the reference (saved at once), then raises GuildJoined.
    void JoinGuild(GuildDataDTO guildData);
    // Stores the empty reference (saved at once), then raises GuildLeaved.
    void LeaveGuild();

private:
    // Requests of one kind: the one in flight, then those waiting for it.
    struct Lane {
        std::deque<std::function<void()>> waiting;
        bool busy = false;
    };

    template <class Reply>
    using Answer = std::function<void(const Reply&)>;
    template <class Reply>
    using Request = std::function<void(NetworkController&, Answer<Reply>)>;

    // Queues the request on its lane; its answer is logged, handed to `answer`, then the lane's
    // next request goes out. Without a backend client the answer is the transport failure's.
    template <class Reply>
    void Send(Lane& lane, std::string_view name, Request<Reply> request, Answer<Reply> answer);
    void Queue(Lane& lane, std::function<void()> send);
    void Next(Lane& lane);
    std::string CountryCode() const;

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<NetworkController> _networkController;
    Lane _onGetAppropriateJoinableGuilds;
    Lane _onSearchAppropriateGuilds;
    Lane _onCreateGuild;
    Lane _onJoinGuild;
    Lane _onLeaveGuild;
    Lane _onGetGuild;
    Lane _onUpdateGuild;
    velto::VeltoLogController _logController;
};

}  // namespace quendle
