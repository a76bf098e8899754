#include "game/social/FriendsController.h"

namespace quendle {

void FriendsController::ClearFriends() {
    FriendsList.clear();
    _isInitCompleted = false;
    _fbIds.reset();
}

}  // namespace quendle
