/*
 * Declares a guild's header: references to its texts and images, which Init fills in one call, and
 * the guild's id, which is kept but not shown.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quendle {

// A guild's header: name, description (hidden when empty), member count and flag.
class GuildInfoItem final : public engine::Component {
public:
    engine::ObjectRef<engine::Text> _guildNameText;
    engine::ObjectRef<engine::Text> _guildDescriptionText;
    engine::ObjectRef<engine::Text> _guildMemberCountText;
    engine::ObjectRef<engine::Image> _guildFlagImage;
    // Init does not touch this image.
    engine::ObjectRef<engine::Image> _guildAvatarImage;

    const std::string& GuildId() const { return _guildId; }
    // Changes the id alone; the texts and the flag stay as the last Init left them.
    void SetGuildId(std::string guildId) { _guildId = std::move(guildId); }

    void Init(const std::string& guildId, const std::string& guildName, const std::string& guildDescription,
              const std::string& countryCode, int memberCount);

private:
    std::string _guildId;
};

}  // namespace quendle
