#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/social/Friend.h"

namespace quendle {

// The player's friends who play, highest trophies first, filled once per social link.
class FriendsController final : public engine::Component {
public:
    std::vector<std::shared_ptr<Friend>> FriendsList;

    bool IsInitCompleted() const { return _isInitCompleted; }
    // Forgets the list and the friends' social ids, as after a social logout.
    void ClearFriends();

private:
    bool _isInitCompleted = false;
    std::optional<std::vector<std::string>> _fbIds;
};

}  // namespace quendle
