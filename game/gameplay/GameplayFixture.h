#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/GameplaySceneBuilder.h"

namespace quendle {

// A headless run with the gameplay scene installed, on an engine harness of its own: one
// physics step per 20 ms frame, tweens, pointer input and a fixed seed. Boot(level) opens the
// scene on that campaign level as the designer's play-test does (no profile needed). TearDown
// and SetUp again start a fresh harness.
class GameplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineHarnessOptions options;
        options.frameTime = std::chrono::milliseconds{20};
        _harness = std::make_unique<engine::EngineHarness>(options);
        engine::Random::InitState(11);
        _ui = std::make_unique<engine::UiSystem>(Engine());
        GameplaySceneBuilder::Install(Engine(), _harness->services);
        Engine().Scenes().Register(std::string(MenuSceneName), [](engine::World&) {});
    }

    void TearDown() override {
        _ui.reset();
        _harness.reset();
        GamePlaySceneController::EditorLevel = 0;
        GamePlaySceneController::LeftUnplayableLevel = 0;
    }

    GamePlaySceneController& Boot(int level) {
        GamePlaySceneController::EditorLevel = level;
        Engine().Boot(GameplaySceneName);
        Engine().Step();
        GamePlaySceneController* scene = World().FindObjectOfType<GamePlaySceneController>();
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    engine::World& World() { return Engine().GetWorld(); }
    engine::Engine& Engine() { return _harness->engine; }
    const std::filesystem::path& DataFolder() const { return _harness->DataFolder(); }
    engine::UiSystem& Ui() { return *_ui; }

    // Steps frames until the condition holds; false when it did not within `frames`.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) {
                return true;
            }
            Engine().Step();
        }
        return condition();
    }

    engine::Vector2 ScreenPointOf(engine::Vector2 world) {
        return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
    }

    engine::LogCapture _log;

private:
    std::unique_ptr<engine::EngineHarness> _harness;
    std::unique_ptr<engine::UiSystem> _ui;
};

}  // namespace quendle
