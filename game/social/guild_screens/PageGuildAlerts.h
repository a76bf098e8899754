#pragma once

#include <memory>

#include "engine/core/ObjectRef.h"
#include "game/social/guild_screens/GuildPageArgs.h"
#include "game/social/guild_screens/PageGuild.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quendle {

// Confirms leaving the player's guild; left only through its two buttons.
class PageGuildLeaveTeamAlert final : public PageGuild {
public:
    void ArrangePage(PopupArgs& args) override;
    void OnNotLeaveButtonClicked();
    void OnLeaveButtonClicked();

protected:
    void SetUp() override;
    bool IsArranged() const override { return _args != nullptr; }

private:
    std::shared_ptr<GuildLeaveTeamAlertPopupArgs> _args;
};

// Confirms leaving the player's guild for another; the backend alone decides whether the join
// may go ahead.
class PageGuildChangeTeamAlert final : public PageGuild {
public:
    engine::ObjectRef<engine::Text> _currentGuildNameText;
    engine::ObjectRef<engine::Image> _currentGuildFlagImage;
    engine::ObjectRef<engine::Image> _currentGuildAvatarImage;
    engine::ObjectRef<engine::Text> _newGuildNameText;
    engine::ObjectRef<engine::Image> _newGuildFlagImage;
    engine::ObjectRef<engine::Image> _newGuildAvatarImage;

    void ArrangePage(PopupArgs& args) override;
    void OnNotJoinButtonClicked();
    void OnJoinButtonClicked();

protected:
    void SetUp() override;
    bool IsArranged() const override { return _args != nullptr; }

private:
    std::shared_ptr<GuildChangeTeamAlertPopupArgs> _args;
};

}  // namespace quendle
