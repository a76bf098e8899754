#include "game/social/guilds/GuildController.h"

#include <utility>

#include "game/core/ControllerManager.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {
namespace {

ReturnCodes CodeOf(const BaseResponseDTO& reply) {
    return static_cast<ReturnCodes>(reply.serverReturnCode);
}

// The payload for the caller: only a success carries one.
template <class Payload>
const Payload* OnSuccess(const BaseResponseDTO& reply, const Payload& payload) {
    return CodeOf(reply) == ReturnCodes::OK ? &payload : nullptr;
}

}  // namespace

GuildController::GuildController() : _logController(velto::VeltoLogLevels::Error, "GuildController") {}

GuildController::~GuildController() = default;

void GuildController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _networkController = locator->NetworkController;
    }
}

std::string GuildController::CountryCode() const {
    const UserController* user = _userController.Get();
    return user != nullptr ? user->GetCountryCode() : std::string("unknown");
}

void GuildController::Queue(Lane& lane, std::function<void()> send) {
    lane.waiting.push_back(std::move(send));
    if (!lane.busy) {
        Next(lane);
    }
}

void GuildController::Next(Lane& lane) {
    if (lane.waiting.empty()) {
        lane.busy = false;
        return;
    }
    lane.busy = true;
    std::function<void()> send = std::move(lane.waiting.front());
    lane.waiting.pop_front();
    send();
}

template <class Reply>
void GuildController::Send(Lane& lane, std::string_view name, Request<Reply> request, Answer<Reply> answer) {
    Queue(lane, [this, &lane, name, request = std::move(request), answer = std::move(answer)] {
        // The backend client outlives a destroyed controller's requests: their answers go nowhere.
        Answer<Reply> finish = [self = engine::ObjectRef<GuildController>(this), &lane, name,
                                answer](const Reply& reply) {
            if (GuildController* guilds = self.Get()) {
                guilds->_logController.Log(
                    velto::VeltoLogLevels::Log,
                    std::string(name) + " Code -> " + std::to_string(reply.serverReturnCode));
                answer(reply);
                guilds->Next(lane);
            }
        };
        if (NetworkController* network = _networkController.Get()) {
            request(*network, std::move(finish));
            return;
        }
        Reply failure{};
        failure.serverReturnCode = static_cast<int>(ReturnCodes::InternalServerError);
        finish(failure);
    });
}

void GuildController::GetAppropriateJoinableGuilds(GuildsCallback callback) {
    Send<GetGuildsResponseDTO>(
        _onGetAppropriateJoinableGuilds, "OnGetAppropriateJoinableGuildsRequestFinished",
        [this](NetworkController& network, Answer<GetGuildsResponseDTO> done) {
            network.GetAppropriateJoinableGuildsRequest(CountryCode(), std::move(done));
        },
        [callback = std::move(callback)](const GetGuildsResponseDTO& reply) {
            if (callback) {
                callback(CodeOf(reply), OnSuccess(reply, reply.guilds));
            }
        });
}

void GuildController::SearchAppropriateGuilds(const std::string& searchPattern, GuildsCallback callback) {
    Send<GetGuildsResponseDTO>(
        _onSearchAppropriateGuilds, "SearchAppropriateGuilds",
        [this, searchPattern](NetworkController& network, Answer<GetGuildsResponseDTO> done) {
            network.SearchAppropriateGuildsRequest(CountryCode(), searchPattern, std::move(done));
        },
        [callback = std::move(callback)](const GetGuildsResponseDTO& reply) {
            if (callback) {
                callback(CodeOf(reply), OnSuccess(reply, reply.guilds));
            }
        });
}

void GuildController::CreateGuild(const std::string& guildName, const std::string& guildDescription,
                                  int minLevelRequirement, int avatar, int status, GuildCallback callback) {
    Send<GetGuildResponseDTO>(
        _onCreateGuild, "OnCreateGuildRequestFinished",
        [=, this](NetworkController& network, Answer<GetGuildResponseDTO> done) {
            network.CreateGuildRequest(guildName, guildDescription, CountryCode(), minLevelRequirement,
                                       avatar, status, std::move(done));
        },
        [this, callback = std::move(callback)](const GetGuildResponseDTO& reply) {
            if (CodeOf(reply) == ReturnCodes::OK) {
                JoinGuild(GuildDataDTO{reply.guildId});
            }
            if (callback) {
                callback(CodeOf(reply), OnSuccess(reply, reply));
            }
        });
}

void GuildController::JoinGuild(const std::string& guildId, GuildCallback callback) {
    Send<GetGuildResponseDTO>(
        _onJoinGuild, "OnJoinGuildRequestFinished",
        [guildId](NetworkController& network, Answer<GetGuildResponseDTO> done) {
            network.JoinGuildRequest(guildId, std::move(done));
        },
        [this, callback = std::move(callback)](const GetGuildResponseDTO& reply) {
            if (CodeOf(reply) == ReturnCodes::OK) {
                // The answer's id, not the one asked for: the backend says where the player is.
                JoinGuild(GuildDataDTO{reply.guildId});
            }
            if (callback) {
                callback(CodeOf(reply), OnSuccess(reply, reply));
            }
        });
}

void GuildController::LeaveGuild(const std::string& guildId, GuildsCallback callback) {
    Send<GetGuildsResponseDTO>(
        _onLeaveGuild, "OnLeaveGuildRequestFinished",
        [this, guildId](NetworkController& network, Answer<GetGuildsResponseDTO> done) {
            network.LeaveGuildRequest(guildId, CountryCode(), std::move(done));
        },
        [this, callback = std::move(callback)](const GetGuildsResponseDTO& reply) {
            if (CodeOf(reply) == ReturnCodes::OK) {
                LeaveGuild();
            }
            if (callback) {
                callback(CodeOf(reply), OnSuccess(reply, reply.guilds));
            }
        });
}

void GuildController::GetGuild(const std::string& guildId, GuildCallback callback) {
    Send<GetGuildResponseDTO>(
        _onGetGuild, "OnGetGuildRequestFinished",
        [guildId](NetworkController& network, Answer<GetGuildResponseDTO> done) {
            network.GetGuildRequest(guildId, std::move(done));
        },
        [callback = std::move(callback)](const GetGuildResponseDTO& reply) {
            if (callback) {
                callback(CodeOf(reply), OnSuccess(reply, reply));
            }
        });
}

void GuildController::UpdateGuild(const std::string& guildId, const std::string& guildName,
                                  const std::string& guildDescription, int minLevelRequirement, int avatar,
                                  int status, CodeCallback callback) {
    Send<BaseResponseDTO>(
        _onUpdateGuild, "OnUpdateGuildRequestFinished",
        [=](NetworkController& network, Answer<BaseResponseDTO> done) {
            network.UpdateGuildRequest(guildId, guildName, guildDescription, minLevelRequirement, avatar,
                                       status, std::move(done));
        },
        [callback = std::move(callback)](const BaseResponseDTO& reply) {
            if (callback) {
                callback(CodeOf(reply));
            }
        });
}

bool GuildController::IsUserJoinedGuild() const {
    if (const UserController* user = _userController.Get()) {
        const auto& guild = user->GetGuildData();
        if (guild && !guild->guildId.empty()) {
            return true;
        }
    }
    _logController.Log(velto::VeltoLogLevels::Warning, "Not Joined Guild Yet!");
    return false;
}

void GuildController::JoinGuild(GuildDataDTO guildData) {
    if (UserController* user = _userController.Get()) {
        user->SetGuildData(std::move(guildData));
    }
    GuildJoined.Invoke();
}

void GuildController::LeaveGuild() {
    if (UserController* user = _userController.Get()) {
        user->SetDefaultGuildData();
    }
    GuildLeaved.Invoke();
}

}  // namespace quendle
