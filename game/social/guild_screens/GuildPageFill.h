#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "game/records/GuildDTO.h"

namespace engine {
class Text;
}

namespace quendle {

class GuildInfoItem;
class GuildRowList;
struct GetGuildResponseDTO;

// What the two guild info pages show alike.
namespace GuildPageFill {

// The guild's row, or an empty one for a record without it.
GuildDTO RowOf(const GetGuildResponseDTO& guild);
void Header(const engine::ObjectRef<GuildInfoItem>& header, const GetGuildResponseDTO& guild);
// Total score, weekly help, required level and "open" or "close".
void Numbers(const engine::ObjectRef<engine::Text>& totalScore,
             const engine::ObjectRef<engine::Text>& weeklyHelp,
             const engine::ObjectRef<engine::Text>& requiredLevel,
             const engine::ObjectRef<engine::Text>& status, const GuildDTO& row);

// The member rows, numbered from 1 in the order received, marking the player and the leader.
void ShowMembers(GuildRowList* list, const GetGuildResponseDTO& guild, const std::string& userId);

}  // namespace GuildPageFill
}  // namespace quendle
