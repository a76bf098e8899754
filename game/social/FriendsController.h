#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/social/Friend.h"
#include "plugins/VeltoLogController.h"

namespace device {
struct SocialGraphResult;
}

namespace quendle {

class FacebookController;
class NetworkController;
struct GetFriendsResponseDTO;

// The player's friends who play: the social network's ids of the friends who use the app, then
// the game accounts the backend finds for them, highest trophies first (the received order among
// equals); then their pictures, one friend after another. Filled once per social link.
class FriendsController final : public engine::Component {
public:
    FriendsController();

    std::vector<std::shared_ptr<Friend>> FriendsList;

    void Start() override;

    bool IsInitCompleted() const { return _isInitCompleted; }
    // Fills the list and calls back once with whether it did. The friends' ids survive a failed
    // backend answer, so a retry asks the backend straight away.
    void InitFriends(std::function<void(bool)> callback);
    // Forgets the list and the friends' ids and ends the picture sequence, as after a social logout.
    void ClearFriends();

private:
    void AskBackend(std::function<void(bool)> callback);
    void OnGraphFriends(const device::SocialGraphResult& result, std::function<void(bool)> callback);
    void OnBackendFriends(const GetFriendsResponseDTO& answer, const std::function<void(bool)>& callback);
    engine::Routine PictureSequence();

    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<FacebookController> _facebookController;
    bool _isInitCompleted = false;
    std::optional<std::vector<std::string>> _fbIds;
    engine::RoutineHandle _pictures;
    engine::RoutineHandle _picture;
    velto::VeltoLogController _logger;
};

}  // namespace quendle
