#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/GameplaySceneBuilder.h"

namespace {

using quendle::GamePlaySceneController;

// One 60 Hz frame of the gameplay scene at its heaviest: level 1199 (a full field of tough bricks
// and 110 balls), every ball in flight and kept flying (the bottom line is off), at x4, so each
// frame runs about four physics steps. The budget is 16.7 ms.
void BM_GameplayFrameAllBallsInFlightAtX4(benchmark::State& state) {
    engine::Preferences preferences;
    engine::Preferences::SetCurrent(&preferences);
    engine::Random::InitState(7);
    engine::EngineOptions options;
    options.frameTime = std::chrono::nanoseconds{16'666'667};
    auto engine = std::make_unique<engine::Engine>(options);
    auto services = std::make_unique<engine::EngineServices>(*engine);
    auto ui = std::make_unique<engine::UiSystem>(*engine);
    quendle::GameplaySceneBuilder::Install(*engine, *services);
    GamePlaySceneController::EditorLevel = 1199;
    engine->Boot(quendle::GameplaySceneName);
    engine->Step();
    auto* scene = engine->GetWorld().FindObjectOfType<GamePlaySceneController>();
    engine->GetWorld().Find("Board/Bottom")->SetActive(false);
    scene->BallVolley->StartBallShooting({0.35f, 1.0f});
    while (scene->BallVolley->ShootedBallCount() < scene->BallVolley->BallCount()) {
        engine->Step();
    }
    scene->BallVolley->UpdateTimeScale(4.0f);
    state.counters["balls"] = scene->BallVolley->BallCount();
    for (auto _ : state) {
        engine->Step();
    }
    ui.reset();
    services.reset();
    engine.reset();
    GamePlaySceneController::EditorLevel = 0;
    engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_GameplayFrameAllBallsInFlightAtX4)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
