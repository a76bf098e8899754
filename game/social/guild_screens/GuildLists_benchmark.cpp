/*
 * Measures frames of a guild list that is scrolled without pause, and stops with an error if the
 * number of rows changes. Setup builds an engine with its services and UI, opens the popup on a
 * canvas, fills the suggested list and lets it settle. The timed loop then turns the fling round
 * at each end, sets the velocity and steps one frame. Teardown runs in the reverse order of
 * construction.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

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
#include "game/social/guild_screens/GuildItem.h"
#include "game/social/guild_screens/GuildPopup.h"
#include "game/social/guild_screens/GuildPopupContent.h"
#include "game/social/guild_screens/GuildRowList.h"
#include "game/social/guild_screens/GuildScreenContent.h"
#include "game/social/guild_screens/PanelGuild.h"

namespace {

// One 60 Hz frame of the guild popup's suggested list of `range(0)` guilds while it is flung
// from end to end, as fast as the list follows. Member lists and search results are the same
// list. The rows are made once; the counter "rows" is their number, which must not grow with
// the list's length nor while scrolling.
void BM_GuildListFling(benchmark::State& state) {
    engine::Preferences preferences;
    // Set before the engine is built and cleared after it is gone, since the current preferences
    // are a pointer to this local object.
    engine::Preferences::SetCurrent(&preferences);
    engine::EngineOptions options;
    options.frameTime = std::chrono::nanoseconds{16'666'667};
    auto engine = std::make_unique<engine::Engine>(options);
    auto services = std::make_unique<engine::EngineServices>(*engine);
    auto ui = std::make_unique<engine::UiSystem>(*engine);
    engine::World& world = engine->GetWorld();
    engine::GameObject& canvas = world.CreateObject("PopupCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    quendle::GuildPopupContent::RegisterTemplates(world.Templates());
    engine::GameObject* popup = world.Instantiate(quendle::GuildPopup::TemplateName, &canvas.GetTransform());
    auto* panel = popup->GetComponentInChildren<quendle::PanelGuild>(true);
    engine->StepFrames(3);
    // The list's content and its tab are switched on before Show, so the list is filled while
    // active.
    panel->_suggestedContent->SetActive(true);
    panel->_tabContents[0]->SetActive(true);
    quendle::GuildRowList& list = *panel->_suggestedList;
    const auto count = static_cast<int>(state.range(0));
    list.Show(count, [](engine::GameObject& row, int entry) {
        row.GetComponent<quendle::GuildItem>()->Init(
            "g-" + std::to_string(entry), "Team " + std::to_string(entry), "de", 0, 1, 0, entry % 50);
    });
    // Gives the list frames to make and place its rows before they are counted; the count is the
    // baseline for the loop.
    engine->StepFrames(3);
    engine::ScrollRect& scroll = *panel->_suggestedList->GetComponent<engine::ScrollRect>();
    const auto rows = static_cast<int>(world.FindObjectsOfType<quendle::GuildItem>(true).size());
    state.counters["rows"] = rows;

    // Taken per second, 55 row heights come to about 0.92 of a row in one 60 Hz step.
    const float speed = 55.0f * quendle::GuildScreenContent::RowHeight;
    float direction = 1.0f;
    int flings = 0;
    for (auto _ : state) {
        const float position = scroll.VerticalNormalizedPosition();
        // Positive velocity drives the normalized position towards 0 and negative towards 1. The
        // margins of 0.001 turn the fling round even if an end is not reached exactly.
        if (direction < 0.0f && position >= 0.999f) {
            direction = 1.0f;
            ++flings;
        } else if (direction > 0.0f && position <= 0.001f) {
            direction = -1.0f;
            ++flings;
        }
        // Set anew each frame, so the list's own slowing down cannot end the fling.
        scroll.SetVelocity({0.0f, direction * speed});
        engine->Step();
        // This search runs inside the timed loop, so its cost is part of the reported time.
        if (static_cast<int>(world.FindObjectsOfType<quendle::GuildItem>(true).size()) != rows) {
            state.SkipWithError("the list made new rows while scrolling");
            break;
        }
    }
    state.counters["flings"] = flings;
    ui.reset();
    services.reset();
    engine.reset();
    engine::Preferences::SetCurrent(nullptr);
}
// 600 iterations are 600 frames, or ten seconds of list time, for both lengths.
BENCHMARK(BM_GuildListFling)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
