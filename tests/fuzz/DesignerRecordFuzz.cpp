// The level designer opening a stored record (the "Level-n" copy in the preferences): every
// block of a record that reads is placed, on its tiles or, outside the grid, without them, and
// a save writes the record back unchanged (blocks within a thousand cells of the board, where
// a cell's float position still turns back into its integers).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "game/board/BlockPrefabController.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BlockTypes.h"
#include "game/board/BoardPhysics.h"
#include "game/board/LevelRecords.h"
#include "game/designer/LevelEditorController.h"
#include "game/designer/LevelEditorTile.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

constexpr int Level = 7;
constexpr int NearCells = 1000;

struct Run {
    engine::Engine engine{
        engine::EngineOptions{.headless = true, .frameTime = std::chrono::milliseconds(20)}};
    engine::EngineServices services{engine};
    engine::Preferences store;
    quendle::BlockPrefabController* templates = nullptr;
    int baseObjects = 0;
};

Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        quendle::BoardPhysics::Configure(made->services.Physics());
        engine::Preferences::SetCurrent(&made->store);
        auto& object = made->engine.GetWorld().CreateObject("BlockPrefabController");
        made->templates = &object.AddComponent<quendle::BlockPrefabController>();
        made->templates->BlockPrefabs = quendle::BlockTemplates::LoadFromResources();
        made->engine.Step();
        made->baseObjects = made->engine.GetWorld().ObjectCount();
        return made;
    }();
    return *run;
}

bool AnyLinked(const std::vector<engine::ObjectRef<quendle::LevelEditorTile>>& tiles) {
    for (const auto& tile : tiles) {
        if (tile && tile->LinkedBlockController) {
            return true;
        }
    }
    return false;
}

bool Near(const quendle::BlockDTO& block) {
    return std::abs(block.x) <= NearCells && std::abs(block.y) <= NearCells;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quendle::LevelRecords;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Run& run = TheRun();
    run.store.SetString(LevelRecords::PreferenceKey(Level), text);
    const auto record = LevelRecords::Read(text, Level);
    engine::World& world = run.engine.GetWorld();
    engine::GameObject& object = world.CreateObject("LevelEditorController");
    auto& grid = object.AddComponent<quendle::LevelEditorController>();
    grid._blockPrefabController = *run.templates;
    grid.Init(Level);
    [&] {
        const quendle::LevelDTO saved = grid.CurrentRecord();
        if (!record) {
            FUZZ_CHECK(saved.blocks.empty(), "an unreadable record placed blocks");
            return;
        }
        FUZZ_CHECK(saved.blocks.size() == record->blocks.size(), "the designer dropped or added blocks");
        for (std::size_t index = 0; index < saved.blocks.size(); ++index) {
            const quendle::BlockDTO& placed = saved.blocks[index];
            const quendle::BlockDTO& stored = record->blocks[index];
            FUZZ_CHECK(placed.type == stored.type, "a block changed its kind");
            const int health = quendle::BlockTypes::IsBrick(stored.type) ? stored.health : 0;
            FUZZ_CHECK(placed.health == health, "a block's hit points changed");
            if (Near(stored)) {
                FUZZ_CHECK(placed.x == stored.x && placed.y == stored.y,
                           "a block moved: " + LevelRecords::Write(saved));
            }
            // A block that overlaps an earlier one is kept without a tile; a 2x2 one may do so
            // from a cell of its own that is free, so some cell it covers is taken.
            const quendle::LevelEditorTile* tile = grid.GetLevelEditorTile(stored.x, stored.y);
            FUZZ_CHECK(
                tile == nullptr || AnyLinked(grid.GetLevelEditorTileWithLinkedTiles(*tile, stored.type)),
                "a block on the grid has no tile link");
        }
    }();
    world.DestroyImmediate(object);
    // The frame clears what the destruction left, as it would in the game; without it every
    // input's remains pile up and the runs slow down.
    run.engine.Step();
    FUZZ_CHECK(world.ObjectCount() == run.baseObjects, "the designer left objects behind");
    return 0;
}
