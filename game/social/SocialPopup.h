#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/popups/Popup.h"
#include "plugins/VeltoLogController.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace velto {
class VeltoVerticalScrollRectPoolController;
}

namespace quendle {

struct Friend;
class FacebookController;
class FriendListItem;
class FriendsController;
class NetworkController;
class PopupController;
class UserController;

// The social popup: a connect button while the profile is not linked to a social account, the
// friends leaderboard (with the player's own row among the friends by trophies) once it is, and
// an invite button. A connect that names another game account queues the account-switch alert.
// A failed friends fetch is asked again after a real-time wait that starts at 1 s and doubles up
// to 32 s, while the popup stays open.
class SocialPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "SocialPopup";
    static constexpr const char* InviteMessage = "Come and Race with me!";
    static constexpr double FirstRetrySeconds = 1.0;
    static constexpr double MaxRetrySeconds = 32.0;

    SocialPopup();

    // Scene data.
    engine::ObjectRef<engine::GameObject> ConnectedPanel;
    engine::ObjectRef<engine::GameObject> NotConnectedPanel;
    engine::ObjectRef<engine::GameObject> Preloader;
    // The friends leaderboard's recycling list; its places are FriendListItems.
    engine::ObjectRef<velto::VeltoVerticalScrollRectPoolController> FriendList;
    // Blocks the popup's buttons (not its close button) while a connect runs.
    engine::ObjectRef<engine::CanvasGroup> InputGroup;
    engine::ObjectRef<FriendListItem> MyNotConnectedListItem;

    void Start() override;
    using Popup::ArrangePopup;
    // Shows the linked or the not-linked panel as the social login stands.
    void ArrangePopup();
    void OnFacebookConnectButtonClicked();
    void OnFacebookInviteButtonClicked();
    void OnCloseButtonClicked();

    // Fills one place of the list; index 0 is the bottom place, so the top row is the last one.
    void FillPlace(FriendListItem& item, int index) const;

    // One row of the friends leaderboard, the player's own included.
    struct Row {
        int order = 0;
        int trophy = 0;
        std::string nickname;
        bool isMe = false;
        std::shared_ptr<Friend> rowFriend;
    };
    const std::vector<Row>& Rows() const { return _rows; }

private:
    bool IsPopupClosed() const;
    void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active);
    void SetInteractable(bool interactable);
    void FetchFriends();
    engine::Routine FetchFriendsAfter(double seconds);
    void InitFriendsLeaderboard();
    void StartOwnPicture();

    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<FacebookController> _facebookController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<FriendsController> _friendsController;
    std::vector<Row> _rows;
    int _placeCount = 0;
    double _nextRetrySeconds = FirstRetrySeconds;
    engine::RoutineHandle _ownPicture;
    velto::VeltoLogController _logger;
};

}  // namespace quendle
