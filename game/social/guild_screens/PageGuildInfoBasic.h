#pragma once

#include <memory>

#include "engine/core/ObjectRef.h"
#include "game/social/guild_screens/GuildPageArgs.h"
#include "game/social/guild_screens/PageGuild.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quendle {

class GuildInfoItem;

// The player's own guild: its header and numbers, the leave button, and the update button for
// the leader only.
class PageGuildInfoBasic final : public PageGuild {
public:
    engine::ObjectRef<GuildInfoItem> _guildInfoItem;
    engine::ObjectRef<engine::Text> _totalScoreText;
    engine::ObjectRef<engine::Text> _weeklyHelpText;
    engine::ObjectRef<engine::Text> _requiredLevelText;
    engine::ObjectRef<engine::Text> _statusText;
    engine::ObjectRef<engine::GameObject> _updateButton;
    engine::ObjectRef<engine::GameObject> _leaveButton;

    void ArrangePage(PopupArgs& args) override;
    void OnUpdateButtonClicked();
    void OnLeaveButtonClicked();

protected:
    void SetUp() override;
    bool IsArranged() const override { return _args != nullptr; }

private:
    std::shared_ptr<GuildInfoBasicPopupArgs> _args;
};

}  // namespace quendle
