#include "game/social/FriendsController.h"

#include <algorithm>
#include <utility>

#include "device/social/SocialSdk.h"
#include "engine/routine/Waits.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/NetworkController.h"
#include "game/records/GetFriendsResponseDTO.h"
#include "game/social/ProfilePictureFetch.h"
#include "game/store/FacebookController.h"

namespace quendle {

FriendsController::FriendsController() : _logger(velto::VeltoLogLevels::Log, "FriendsController") {}

void FriendsController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _networkController = locator->NetworkController;
        _facebookController = locator->FacebookController;
    }
}

void FriendsController::InitFriends(std::function<void(bool)> callback) {
    if (_fbIds) {
        AskBackend(std::move(callback));
        return;
    }
    FacebookController* social = _facebookController.Get();
    if (social == nullptr) {
        if (callback) {
            callback(false);
        }
        return;
    }
    _logger.Log("Getting facebook friends from facebook");
    social->GetFacebookFriends([self = engine::ObjectRef<FriendsController>(this),
                                done = std::move(callback)](const device::SocialGraphResult& result) {
        if (FriendsController* controller = self.Get()) {
            controller->OnGraphFriends(result, done);
        }
    });
}

void FriendsController::OnGraphFriends(const device::SocialGraphResult& result,
                                       std::function<void(bool)> callback) {
    // Every friend entry must name its id; an answer that does not list them is a failure too.
    const auto data = result.resultDictionary.find("data");
    bool readable = !result.error && data != result.resultDictionary.end() && data->is_array();
    std::vector<std::string> ids;
    if (readable) {
        for (const auto& entry : *data) {
            const auto id = entry.is_object() ? entry.find("id") : entry.end();
            if (!entry.is_object() || id == entry.end() || !id->is_string()) {
                readable = false;
                break;
            }
            ids.push_back(id->get<std::string>());
        }
    }
    if (!readable) {
        // The raw answer names the player's friends: only its kind reaches the log.
        _logger.Log(std::string("Getting facebook friends Error: ") +
                    (result.error ? "the graph refused the request" : "the answer lists no friend ids"));
        if (callback) {
            callback(false);
        }
        return;
    }
    _fbIds = std::move(ids);
    AskBackend(std::move(callback));
}

void FriendsController::AskBackend(std::function<void(bool)> callback) {
    NetworkController* network = _networkController.Get();
    if (network == nullptr) {
        if (callback) {
            callback(false);
        }
        return;
    }
    _logger.Log("Getting facebook friends from backend");
    network->GetFriendsRequest(*_fbIds, [self = engine::ObjectRef<FriendsController>(this),
                                         done = std::move(callback)](const GetFriendsResponseDTO& answer) {
        if (FriendsController* controller = self.Get()) {
            controller->OnBackendFriends(answer, done);
        }
    });
}

void FriendsController::OnBackendFriends(const GetFriendsResponseDTO& answer,
                                         const std::function<void(bool)>& callback) {
    // A logout while the request ran forgot the ids: the answer belongs to the old link.
    if (!answer.success || !_fbIds) {
        _logger.Log("Getting facebook friends from backend Error!!!");
        if (callback) {
            callback(false);
        }
        return;
    }
    // The answer replaces the list, so a second fill cannot show a friend twice.
    FriendsList.clear();
    for (const FriendDTO& row : answer.friends) {
        FriendsList.push_back(
            std::make_shared<Friend>(Friend{row.fbId, row.userId, row.nickname, row.trophy, nullptr}));
    }
    std::stable_sort(FriendsList.begin(), FriendsList.end(),
                     [](const auto& a, const auto& b) { return a->Trophy > b->Trophy; });
    _isInitCompleted = true;
    if (callback) {
        callback(true);
    }
    StopRoutine(_pictures);
    _pictures = StartRoutine(PictureSequence());
}

engine::Routine FriendsController::PictureSequence() {
    const std::vector<std::shared_ptr<Friend>> friends = FriendsList;
    for (const std::shared_ptr<Friend>& next : friends) {
        if (next->ProfilePicture) {
            continue;
        }
        const std::string socialId = next->FacebookId;
        const engine::ObjectRef<FacebookController> social = _facebookController;
        _picture = StartRoutine(ProfilePictureFetch::Run(
            [social, socialId](FacebookController::GraphCallback answer) {
                if (FacebookController* controller = social.Get()) {
                    controller->GetProfilePictureUrl(socialId, std::move(answer));
                }
            },
            [next](std::shared_ptr<const engine::Texture> picture) {
                next->ProfilePicture = std::move(picture);
            }));
        const std::function<bool()> arrived = [next] { return next->ProfilePicture != nullptr; };
        co_await engine::WaitUntil(arrived);
    }
}

void FriendsController::ClearFriends() {
    StopRoutine(_pictures);
    StopRoutine(_picture);
    FriendsList.clear();
    _isInitCompleted = false;
    _fbIds.reset();
}

}  // namespace quendle
