/*
 * Times single engine steps of a bare menu canvas whose level map is scrolled from end to end and
 * back. The cells are counted once after the warm-up frames; each timed pass then sets the scroll
 * velocity, steps the engine and compares the count with that first one. A difference ends the run
 * with an error.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/WidgetBuilder.h"
#include "game/menu/LevelMapContent.h"
#include "game/menu/LevelMapItem.h"
#include "game/menu/LevelMapUI.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace {

using quendle::LevelMapContent;
using quendle::LevelMapItem;

// One 60 Hz frame of the menu's level map while it is flung from level 1 to level 1200 and back
// again, as fast as the list follows (a little under one row a frame). The cells are created
// once; the counter "cells" is their number, which must never grow.
void BM_LevelMapFlingThroughAllLevels(benchmark::State& state) {
    engine::Preferences preferences;
    engine::Preferences::SetCurrent(&preferences);
    engine::EngineOptions options;
    options.frameTime = std::chrono::nanoseconds{16'666'667};
    auto engine = std::make_unique<engine::Engine>(options);
    auto services = std::make_unique<engine::EngineServices>(*engine);
    auto ui = std::make_unique<engine::UiSystem>(*engine);
    engine::World& world = engine->GetWorld();
    engine::GameObject& canvas = world.CreateObject("MenuCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    // With an area 1156 high the map makes itself 394 + 1156 - 600 = 950 high.
    engine::RectTransform& area =
        quendle::WidgetBuilder::Widget(world, "ReferenceArea", canvas, {0.0f, 0.5f}, {10.0f, 1156.0f});
    quendle::LevelMapUI& map = LevelMapContent::Build(world, canvas, area, 200.0f);
    // The map sizes itself and opens its list a frame after its start, so the cells can be counted
    // only after these frames.
    engine->StepFrames(3);
    velto::VeltoVerticalScrollRectPoolController& list = *map._levelScrollRect;
    engine::ScrollRect& scroll = *list._scrollRect;
    const auto cells = static_cast<int>(world.FindObjectsOfType<LevelMapItem>().size());
    state.counters["cells"] = cells;

    const float rowsPerSecond = 55.0f;
    const float speed = rowsPerSecond * (LevelMapContent::CellSide + LevelMapContent::CellSpacing.y);
    float direction = -1.0f;
    int flings = 0;
    for (auto _ : state) {
        const float position = scroll.VerticalNormalizedPosition();
        // Direction and position are tested together, so a list that rests at an end for some
        // frames counts one turn there, not one a frame.
        if (direction < 0.0f && position >= 0.999f) {
            direction = 1.0f;
            ++flings;
        } else if (direction > 0.0f && position <= 0.001f) {
            direction = -1.0f;
            ++flings;
        }
        // Set again before each step, so the speed doesn't depend on what the last step left of
        // it.
        scroll.SetVelocity({0.0f, direction * speed});
        engine->Step();
        if (static_cast<int>(world.FindObjectsOfType<LevelMapItem>().size()) != cells) {
            // SkipWithError doesn't leave the loop by itself; the break does, and the teardown
            // below still runs.
            state.SkipWithError("the map made new cells while scrolling");
            break;
        }
    }
    state.counters["flings"] = flings;
    state.counters["topGroup"] = list.TopGroupIndex();
    // The UI system and the services were built on the engine, so they go before it.
    ui.reset();
    services.reset();
    engine.reset();
    engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_LevelMapFlingThroughAllLevels)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
