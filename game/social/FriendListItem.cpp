#include "game/social/FriendListItem.h"

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"
#include "game/social/Friend.h"
#include "game/social/SocialPopup.h"

namespace quendle {
namespace {

void SetText(const engine::ObjectRef<engine::Text>& text, std::string value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(std::move(value));
    }
}

}  // namespace

void FriendListItem::Start() {
    if (!_userController) {
        if (ControllerManager* locator = ControllerManager::Instance()) {
            _userController = locator->UserController;
        }
    }
}

void FriendListItem::Setup(int index) {
    if (SocialPopup* popup = GetComponentInParent<SocialPopup>(true)) {
        popup->FillPlace(*this, index);
    } else {
        ShowNothing();
    }
}

void FriendListItem::Init(int order, int trophy, const std::string& nickname, bool isMe,
                          std::shared_ptr<Friend> rowFriend) {
    // A row may be made and filled in the same frame, before its Start.
    Start();
    if (engine::GameObject* row = RowParent.Get()) {
        row->SetActive(true);
    }
    Order = order;
    IsMe = isMe;
    _friend = std::move(rowFriend);
    SetText(OrderText, std::to_string(order) + ".");
    SetText(TrophyText, std::to_string(trophy));
    SetText(NickNameText, nickname);
    if (engine::GameObject* highlighter = Highlighter.Get()) {
        highlighter->SetActive(isMe);
    }
    // A recycled place may still show another row's picture.
    if (engine::Image* image = ProfileImage.Get()) {
        image->SetSprite(nullptr);
    }
    StopRoutine(_picture);
    _picture = StartRoutine(ShowPictureWhenItComes());
}

void FriendListItem::ShowNothing() {
    StopRoutine(_picture);
    _friend.reset();
    if (engine::GameObject* row = RowParent.Get()) {
        row->SetActive(false);
    }
}

bool FriendListItem::ShowsRow() const {
    const engine::GameObject* row = RowParent.Get();
    return row == nullptr || row->ActiveSelf();
}

std::shared_ptr<const engine::Texture> FriendListItem::Picture() const {
    if (IsMe) {
        const UserController* user = _userController.Get();
        return user != nullptr ? user->ProfilePicture : nullptr;
    }
    return _friend != nullptr ? _friend->ProfilePicture : nullptr;
}

engine::Routine FriendListItem::ShowPictureWhenItComes() {
    const std::function<bool()> arrived = [this] { return Picture() != nullptr; };
    co_await engine::WaitUntil(arrived);
    if (engine::Image* image = ProfileImage.Get()) {
        image->SetSprite(engine::Sprite::Create(Picture(), {0.5f, 0.5f}, PicturePixelsPerUnit));
    }
}

}  // namespace quendle
