/*
 * Turns the template text into checked BlockTemplate values. Load parses the whole text into one
 * wrapper record and passes each entry through Problem, which returns an empty string or the first
 * reason it finds. Entries with a reason are logged and dropped, and the rest are moved into the
 * result in file order. LoadFromResources feeds the named resource's text through the same path.
 */
#include "game/board/BlockTemplates.h"

#include <string>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/board/BlockTypes.h"

namespace quendle {
namespace {

struct BlockTemplateFile final {
    std::vector<BlockTemplate> templates;
    QUENDLE_JSON_FIELDS(BlockTemplateFile, templates)
};

std::string_view CategoryName(BlockCategory category) {
    switch (category) {
        case BlockCategory::Brick:
            return "Brick";
        case BlockCategory::Laser:
            return "Laser";
        case BlockCategory::Randomizer:
            return "Randomizer";
        case BlockCategory::Fixed:
            return "Fixed";
        case BlockCategory::None:
            break;
    }
    return "None";
}

// Empty when the template is sound, else why it is not.
std::string Problem(const BlockTemplate& block) {
    const int value = static_cast<int>(block.type);
    // This check has to come first: kind 50 has no name, and the comparisons below take the kind
    // as known.
    if (BlockTypes::NameOf(block.type).empty()) {
        return "unknown kind";
    }
    if (block.name != BlockTypes::NameOf(block.type)) {
        return "name does not match its kind";
    }
    if (block.category != CategoryName(block.Category())) {
        return "category does not match its kind";
    }
    if (block.settleTilesOffset.x < 0 || block.settleTilesOffset.y < 0) {
        return "negative settle offset";
    }
    if (block.moveAxis < 0 || block.moveAxis > 2) {
        return "unknown move axis";
    }
    if (block.rotateDirection < -1 || block.rotateDirection > 1) {
        return "rotate direction outside -1 to 1";
    }
    const BlockColliderData& collider = block.collider;
    if (collider.shape == "None") {
        // Only Empty (-1) may go without a collider, so a Brick with shape "None" is refused.
        return value == static_cast<int>(BlockType::Empty) ? "" : "a placed kind needs a collider";
    }
    if (collider.shape == "Box") {
        return collider.size.x > 0.0f && collider.size.y > 0.0f ? "" : "box without a size";
    }
    if (collider.shape == "Circle") {
        return collider.radius > 0.0f ? "" : "circle without a radius";
    }
    if (collider.shape == "Polygon") {
        // Both ends count: 3 and 8 points pass, 2 and 9 do not.
        return collider.points.size() >= 3 && collider.points.size() <= 8 ? ""
                                                                          : "polygon needs 3 to 8 points";
    }
    return "unknown collider shape \"" + collider.shape + "\"";
}

}  // namespace

std::vector<BlockTemplate> BlockTemplates::Load(std::string_view text) {
    auto file = engine::RecordJson::FromText<BlockTemplateFile>(text);
    if (!file) {
        // Unreadable text costs the whole list, while an unsound entry below costs only itself.
        engine::Log::Error("Block templates do not read (" + file.Error() + "); no template was taken");
        return {};
    }
    std::vector<BlockTemplate> result;
    for (BlockTemplate& block : file->templates) {
        if (const std::string problem = Problem(block); !problem.empty()) {
            engine::Log::Error("Block template " + std::to_string(static_cast<int>(block.type)) + " \"" +
                               block.name + "\" skipped: " + problem);
            continue;
        }
        // The move comes last because the log line above still needs the block's name.
        result.push_back(std::move(block));
    }
    return result;
}

std::vector<BlockTemplate> BlockTemplates::LoadFromResources() {
    return Load(engine::Resources::LoadText(ResourceName));
}

}  // namespace quendle
