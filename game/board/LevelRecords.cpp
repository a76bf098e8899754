/*
 * Finds a level's text, turns it into a record and decides whether it can be played. LoadForPlay
 * chains the steps: lookup, Read with its dropping of blocks, then the brick check. A failure
 * travels up as an empty optional and is logged by the step that found it. Nothing is cached, so
 * each call looks up and parses again.
 */
#include "game/board/LevelRecords.h"

#include <algorithm>
#include <string>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "game/board/BlockTypes.h"

namespace quendle {
namespace {

constexpr std::size_t MaxNamedSkips = 8;

std::string Describe(const BlockDTO& block) {
    return "type " + std::to_string(static_cast<int>(block.type)) + " at (" + std::to_string(block.x) + ", " +
           std::to_string(block.y) + ")";
}

void DropUnbuildable(LevelDTO& record, int level) {
    std::string skipped;
    std::size_t count = 0;
    // The predicate also builds the message; it captures by reference, so the counters survive if
    // the algorithm copies it.
    std::erase_if(record.blocks, [&](const BlockDTO& block) {
        if (BlockTypes::IsPlaced(static_cast<int>(block.type))) {
            return false;
        }
        // `count` holds the blocks dropped before this one: 0 to 7 are named, 8 adds the dots,
        // later ones are only counted.
        if (count < MaxNamedSkips) {
            skipped += (count == 0 ? "" : ", ") + Describe(block);
        } else if (count == MaxNamedSkips) {
            skipped += ", ...";
        }
        ++count;
        return true;
    });
    if (count > 0) {
        engine::Log::Error("Level " + std::to_string(level) + ": skipped " + std::to_string(count) +
                           " block(s) of a kind without a template: " + skipped);
    }
}

}  // namespace

std::string LevelRecords::PreferenceKey(int level) {
    return "Level-" + std::to_string(level);
}

std::string LevelRecords::ResourceName(int level) {
    return "Levels/Level-" + std::to_string(level);
}

std::string LevelRecords::LookupText(int level) {
    const std::string key = PreferenceKey(level);
    engine::Preferences& preferences = engine::Preferences::Current();
    // The key's presence decides, not its content: a stored empty text hides the resource and then
    // reads as no record.
    if (preferences.HasKey(key)) {
        return preferences.GetString(key);
    }
    return engine::Resources::LoadText(ResourceName(level));
}

std::string LevelRecords::Write(const LevelDTO& record) {
    return engine::RecordJson::ToText(record);
}

std::optional<LevelDTO> LevelRecords::Read(std::string_view text, int level) {
    // Tested before parsing, so a missing level gives a warning and not a parse error.
    if (text.empty()) {
        engine::Log::Warning("Level " + std::to_string(level) + " has no record");
        return std::nullopt;
    }
    auto parsed = engine::RecordJson::FromText<LevelDTO>(text);
    if (!parsed) {
        engine::Log::Error("Level " + std::to_string(level) + ": the record does not read (" +
                           parsed.Error() + "); no block was taken");
        return std::nullopt;
    }
    DropUnbuildable(*parsed, level);
    return std::move(*parsed);
}

bool LevelRecords::HasBrick(const LevelDTO& record) {
    return BrickCount(record) > 0;
}

int LevelRecords::BrickCount(const LevelDTO& record) {
    return static_cast<int>(
        std::count_if(record.blocks.begin(), record.blocks.end(),
                      [](const BlockDTO& block) { return BlockTypes::IsBrick(block.type); }));
}

std::optional<LevelDTO> LevelRecords::LoadForPlay(int level) {
    auto record = Read(LookupText(level), level);
    // Read has already logged the reason, so no second line is added.
    if (!record) {
        return std::nullopt;
    }
    // Counts the blocks left after the dropping in Read.
    if (!HasBrick(*record)) {
        engine::Log::Error("Level " + std::to_string(level) + ": the record has no brick; it is not played");
        return std::nullopt;
    }
    return record;
}

}  // namespace quendle
