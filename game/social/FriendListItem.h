#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/sprite/Texture.h"
#include "plugins/IVeltoScrollPoolItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quendle {

struct Friend;
class UserController;

// One row of the friends leaderboard: order, trophies, nickname, the player's own row
// highlighted, and the profile picture once it has come. As a place of the popup's recycling
// list it asks the popup which row to show.
class FriendListItem final : public engine::Component, public velto::IVeltoScrollPoolItem {
public:
    static constexpr const char* TemplateName = "FriendListItem";
    static constexpr float PicturePixelsPerUnit = 100.0f;

    engine::ObjectRef<engine::Text> OrderText;
    engine::ObjectRef<engine::Text> TrophyText;
    engine::ObjectRef<engine::Text> NickNameText;
    engine::ObjectRef<engine::GameObject> Highlighter;
    engine::ObjectRef<engine::Image> ProfileImage;
    // What a place past the last row hides.
    engine::ObjectRef<engine::GameObject> RowParent;

    bool IsMe = false;
    int Order = 0;

    void Start() override;
    void Setup(int index) override;
    // The friend is none for the player's own row, whose picture is the profile's.
    void Init(int order, int trophy, const std::string& nickname, bool isMe,
              std::shared_ptr<Friend> rowFriend);
    void ShowNothing();
    bool ShowsRow() const;

private:
    std::shared_ptr<const engine::Texture> Picture() const;
    engine::Routine ShowPictureWhenItComes();

    engine::ObjectRef<UserController> _userController;
    std::shared_ptr<Friend> _friend;
    engine::RoutineHandle _picture;
};

}  // namespace quendle
