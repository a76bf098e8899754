#pragma once

#include <memory>
#include <optional>

#include "engine/core/ObjectRef.h"
#include "game/social/guild_screens/GuildPageArgs.h"
#include "game/social/guild_screens/PageGuild.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quendle {

class GuildInfoItem;
class GuildRowList;

// Another guild with its members and a join button: a change of guild goes through the change
// confirmation, a join checks membership, room and level first.
class PageGuildInfoAdvanced final : public PageGuild {
public:
    engine::ObjectRef<engine::GameObject> _infoPart;
    engine::ObjectRef<engine::GameObject> _descriptionPart;
    engine::ObjectRef<engine::GameObject> _membersPart;
    engine::ObjectRef<GuildInfoItem> _guildInfoItem;
    engine::ObjectRef<engine::Text> _totalScoreText;
    engine::ObjectRef<engine::Text> _weeklyHelpText;
    engine::ObjectRef<engine::Text> _requiredLevelText;
    engine::ObjectRef<engine::Text> _statusText;
    engine::ObjectRef<engine::Text> _joinErrorText;
    engine::ObjectRef<GuildRowList> _memberList;
    engine::ObjectRef<engine::GameObject> _joinButton;

    void ArrangePage(PopupArgs& args) override;
    void OnJoinButtonClicked();

    const std::optional<GetGuildResponseDTO>& NewGuildInfo() const { return _newGuildInfo; }

protected:
    void SetUp() override;
    bool IsArranged() const override { return _args != nullptr; }

private:
    void Fill(const GetGuildResponseDTO& guild);
    void ShowJoinError(const char* message);

    std::shared_ptr<GuildInfoAdvancedPopupArgs> _args;
    std::optional<GetGuildResponseDTO> _newGuildInfo;
};

}  // namespace quendle
