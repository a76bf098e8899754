/*
 * Runs a popup that shows either a connect panel or a leaderboard of friends, depending on the
 * social login. Start looks up the controllers and calls ArrangePopup, which picks the panel and,
 * when logged in, builds the rows at once or fetches the friends first. The rows go into _rows,
 * and the recycling list's places read them back through FillPlace. Answers from the controllers
 * can arrive late, so their callbacks hold an ObjectRef and check it before touching the popup.
 */
#include "game/social/SocialPopup.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/FacebookAlertPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/UserController.h"
#include "game/social/FriendListItem.h"
#include "game/social/FriendsController.h"
#include "game/social/ProfilePictureFetch.h"
#include "game/social/SocialList.h"
#include "game/store/FacebookController.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {

SocialPopup::SocialPopup() : _logger(velto::VeltoLogLevels::Log, "SocialPopup") {}

void SocialPopup::Start() {
    // Without a locator these references stay empty, so the other methods check each one before
    // use. They must be set before ArrangePopup, which reads them.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
        _facebookController = locator->FacebookController;
        _networkController = locator->NetworkController;
        _userController = locator->UserController;
        _friendsController = locator->FriendsController;
    }
    ArrangePopup();
    const FacebookController* social = _facebookController.Get();
    _logger.Log(std::string("Facebook loggid in: ") +
                (social != nullptr && social->IsSdkLoggedIn() ? "True" : "False"));
}

bool SocialPopup::IsPopupClosed() const {
    // A popup that still exists but is hidden, itself or through a parent, counts as closed, so
    // late answers are dropped for it too.
    return !GetGameObject().ActiveInHierarchy();
}

void SocialPopup::SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    // An empty scene reference is skipped, so callers can switch panels without checking them.
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void SocialPopup::SetInteractable(bool interactable) {
    if (engine::CanvasGroup* group = InputGroup.Get()) {
        group->SetInteractable(interactable);
    }
}

// Runs at Start and again after a successful connect, so it sets both panels each time instead of
// relying on their earlier state.
void SocialPopup::ArrangePopup() {
    const FacebookController* social = _facebookController.Get();
    if (social != nullptr && social->IsLoggedIn()) {
        SetActive(ConnectedPanel, true);
        SetActive(NotConnectedPanel, false);
        StartOwnPicture();
        const FriendsController* friends = _friendsController.Get();
        // Friends that were already loaded are shown without another request.
        if (friends != nullptr && friends->IsInitCompleted()) {
            InitFriendsLeaderboard();
        } else {
            FetchFriends();
        }
        return;
    }
    SetActive(ConnectedPanel, false);
    SetActive(NotConnectedPanel, true);
    if (FriendListItem* own = MyNotConnectedListItem.Get()) {
        const UserController* user = _userController.Get();
        // The not-connected panel shows the player alone, so the order is 1 and there is no friend
        // object. A missing user controller gives 0 trophies and an empty name.
        own->Init(1, user != nullptr ? user->GetUserTrophy() : 0, user != nullptr ? user->GetNickname() : "",
                  true, nullptr);
    }
}

void SocialPopup::StartOwnPicture() {
    UserController* user = _userController.Get();
    // The picture is kept on the user controller, so it is fetched just while that has none. The
    // routine check stops a second ArrangePopup from starting the same fetch twice.
    if (user == nullptr || user->ProfilePicture || IsRoutineRunning(_ownPicture)) {
        return;
    }
    // The callbacks capture references to the two controllers, not the popup, and do nothing if
    // their controller is gone by then.
    const engine::ObjectRef<FacebookController> social = _facebookController;
    const engine::ObjectRef<UserController> owner = _userController;
    _ownPicture = StartRoutine(ProfilePictureFetch::Run(
        [social](FacebookController::GraphCallback answer) {
            if (FacebookController* controller = social.Get()) {
                controller->GetMyProfilePictureUrl(std::move(answer));
            }
        },
        [owner](std::shared_ptr<const engine::Texture> picture) {
            if (UserController* profile = owner.Get()) {
                profile->ProfilePicture = std::move(picture);
            }
        }));
}

void SocialPopup::FetchFriends() {
    SetActive(Preloader, true);
    FriendsController* friends = _friendsController.Get();
    if (friends == nullptr) {
        return;
    }
    friends->InitFriends([self = engine::ObjectRef<SocialPopup>(this)](bool success) {
        SocialPopup* popup = self.Get();
        // Returning here also ends the retry chain, since the next wait is started further down in
        // this callback.
        if (popup == nullptr || popup->IsPopupClosed()) {
            return;
        }
        if (success) {
            // A success puts the wait back to its start, so a later failure begins again at 1 s
            // and not at the last doubled value.
            popup->_nextRetrySeconds = FirstRetrySeconds;
            popup->InitFriendsLeaderboard();
            popup->SetActive(popup->Preloader, false);
            return;
        }
        // Asked again after a growing wait, not at once: offline, that would spin requests.
        const double wait = popup->_nextRetrySeconds;
        // Repeated failures wait 1, 2, 4, 8, 16 and 32 s, then stay at 32. The current wait was
        // read before the doubling, so the first retry comes after 1 s.
        popup->_nextRetrySeconds = std::min(wait * 2.0, MaxRetrySeconds);
        popup->StartRoutine(popup->FetchFriendsAfter(wait));
    });
}

engine::Routine SocialPopup::FetchFriendsAfter(double seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    FetchFriends();
}

// Merges the player into the friends in one pass. This relies on FriendsList being ordered by
// falling trophies, as the player goes in before the first friend who has no more than theirs.
// With friends at 900, 500 and 300 and the player at 500, the rows are 900 (1), player (2), 500
// (3) and 300 (4).
void SocialPopup::InitFriendsLeaderboard() {
    const FriendsController* friends = _friendsController.Get();
    const UserController* user = _userController.Get();
    const int myTrophy = user != nullptr ? user->GetUserTrophy() : 0;
    const std::string myNickname = user != nullptr ? user->GetNickname() : "";
    _rows.clear();
    int order = 1;
    bool placed = false;
    // On equal trophies the player's row comes first.
    for (const std::shared_ptr<Friend>& next :
         friends != nullptr ? friends->FriendsList : std::vector<std::shared_ptr<Friend>>{}) {
        if (!placed && next->Trophy <= myTrophy) {
            _rows.push_back({order++, myTrophy, myNickname, true, nullptr});
            placed = true;
        }
        _rows.push_back({order++, next->Trophy, next->Nickname, false, next});
    }
    // Reached when every friend has more trophies or there are no friends: the player takes the
    // last order, which is 1 for an empty list.
    if (!placed) {
        _rows.push_back({order, myTrophy, myNickname, true, nullptr});
    }
    if (velto::VeltoVerticalScrollRectPoolController* list = FriendList.Get()) {
        if (engine::GameObject* view = SocialList::ScrollView(*list)) {
            view->SetActive(true);
        }
        // _placeCount is passed by reference and set before the list is set up, so FillPlace works
        // with the new count. _rows must be complete by now for the same reason.
        SocialList::Fill(*list, static_cast<int>(_rows.size()), _placeCount);
    }
    _logger.Log("Friend Init Compelted");
}

void SocialPopup::FillPlace(FriendListItem& item, int index) const {
    const int entry = SocialList::EntryOfPlace(_placeCount, static_cast<int>(_rows.size()), index);
    // Padding places below the last row are blanked. Recycled items may still show an earlier row,
    // so returning without ShowNothing would leave old data visible.
    if (entry < 0) {
        item.ShowNothing();
        return;
    }
    const Row& row = _rows[static_cast<std::size_t>(entry)];
    item.Init(row.order, row.trophy, row.nickname, row.isMe, row.rowFriend);
}

void SocialPopup::OnFacebookConnectButtonClicked() {
    FacebookController* social = _facebookController.Get();
    if (social == nullptr) {
        return;
    }
    // Blocks further presses until the answer comes; the failure and same-account branches below
    // unblock the buttons again.
    SetInteractable(false);
    SetActive(Preloader, true);
    social->SigninToFacebook([self = engine::ObjectRef<SocialPopup>(this)](
                                 bool success, const std::optional<FbConnectResponseDTO>& answer) {
        SocialPopup* popup = self.Get();
        if (popup == nullptr || popup->IsPopupClosed()) {
            return;
        }
        const UserController* user = popup->_userController.Get();
        // A success without an answer is handled as a failure, because the code below reads the
        // answer's fields.
        if (!success || !answer) {
            popup->SetInteractable(true);
            popup->SetActive(popup->Preloader, false);
            return;
        }
        // The social account belongs to the game account already in use, so the popup just
        // switches to its linked panel. Another id, or no user controller, goes on to the alert.
        if (user != nullptr && answer->userId == user->GetUserId()) {
            popup->SetInteractable(true);
            popup->ArrangePopup();
            return;
        }
        // Shown once this popup has closed; until then it stays blocked behind its preloader.
        if (PopupController* popups = popup->_popupController.Get()) {
            const FacebookController* facebook = popup->_facebookController.Get();
            popups->ShowFacebookAlertPopup(std::make_shared<FacebookAlertPopupArgs>(
                facebook != nullptr ? facebook->AccessTokenString() : std::string(), answer->userId,
                answer->password, answer->nickname, answer->trophy));
        }
    });
}

void SocialPopup::OnFacebookInviteButtonClicked() {
    FacebookController* social = _facebookController.Get();
    if (social == nullptr) {
        return;
    }
    social->AppRequest(InviteMessage, [self = engine::ObjectRef<SocialPopup>(this)](
                                          const device::SocialAppRequestResult& result) {
        // The raw answer names the friends it went to: only how it ended is logged.
        if (SocialPopup* popup = self.Get()) {
            // Cancelled is tested first, so a cancelled request is logged as such even if it also
            // carries an error. There is no check for a closed popup, as this only writes to the
            // log.
            popup->_logger.Log(std::string("App request: ") + (result.cancelled       ? "cancelled"
                                                               : result.error.empty() ? "sent"
                                                                                      : "failed"));
        }
    });
}

void SocialPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, nullptr);
}

}  // namespace quendle
