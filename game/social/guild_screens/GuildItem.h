#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quendle {

// One row of a guild list; its button opens the guild's page through the list's join action.
class GuildItem final : public engine::Component {
public:
    engine::ObjectRef<engine::Text> _guildNameText;
    engine::ObjectRef<engine::Text> _guildMemberCountText;
    engine::ObjectRef<engine::Image> _guildFlagImage;
    engine::ObjectRef<engine::Image> _guildAvatarImage;
    // Set by the list that made the row.
    std::function<void(const std::string& guildId)> OnJoinGuild;

    const std::string& GuildId() const { return _guildId; }
    void SetGuildId(std::string guildId) { _guildId = std::move(guildId); }

    // Score, avatar and weekly help are taken and not shown.
    void Init(const std::string& guildId, const std::string& guildName, const std::string& countryCode,
              int totalGuildScore, int avatar, int totalWeeklyHelp, int memberCount);
    void OnJoinGuildButtonClicked();

private:
    std::string _guildId;
};

}  // namespace quendle
