#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/board/LevelDTO.h"

namespace quendle {

// Where level records live and how their text reads and writes. A level n is looked up as the
// designer's copy in the preferences ("Level-n"), then the built-in resource "Levels/Level-n",
// then the empty text.
class LevelRecords final {
public:
    static std::string PreferenceKey(int level);
    static std::string ResourceName(int level);

    static std::string LookupText(int level);

    // The engine JSON utility's compact form: {"level":..,"version":..,"blocks":[{"x":..,...}]}.
    static std::string Write(const LevelDTO& record);

    // Positions outside the grid and overlapping blocks are kept as they stand. Blocks of a kind
    // that no template builds (outside 0 to 34) are dropped, with one log line naming them.
    // Nothing for an empty or unreadable text, which is logged with the level.
    static std::optional<LevelDTO> Read(std::string_view text, int level);

    static bool HasBrick(const LevelDTO& record);
    static int BrickCount(const LevelDTO& record);

    // A record the field can play: looked up, read, and holding at least one brick. A level with
    // no record, an unreadable one or one without bricks cannot be won or lost, so it is not
    // played: nothing is returned and the reason is logged.
    static std::optional<LevelDTO> LoadForPlay(int level);
};

}  // namespace quendle
