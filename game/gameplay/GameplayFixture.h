#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/pool/ObjectPools.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/GameplaySceneBuilder.h"

namespace quendle {

// A headless run with the gameplay scene installed: one physics step per 20 ms frame, tweens,
// pointer input and a fixed seed. Boot(level) opens the scene on that campaign level as the
// designer's play-test does (no profile needed).
class GameplayFixture : public ::testing::Test {
protected:
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.frameTime = std::chrono::milliseconds{20};
        return options;
    }

    void SetUp() override {
        engine::Preferences::SetCurrent(&_preferences);
        engine::Random::InitState(11);
        engine::Input::Reset();
        ForgetSkippedCalls();
        _engine = std::make_unique<engine::Engine>(Options());
        _services = std::make_unique<engine::EngineServices>(*_engine);
        _ui = std::make_unique<engine::UiSystem>(*_engine);
        GameplaySceneBuilder::Install(*_engine, *_services);
        _engine->Scenes().Register(std::string(MenuSceneName), [](engine::World&) {});
    }

    void TearDown() override {
        _ui.reset();
        _services.reset();
        _engine.reset();
        GamePlaySceneController::EditorLevel = 0;
        GamePlaySceneController::LeftUnplayableLevel = 0;
        engine::Input::Reset();
        engine::Preferences::SetCurrent(nullptr);
    }

    GamePlaySceneController& Boot(int level) {
        GamePlaySceneController::EditorLevel = level;
        _engine->Boot(GameplaySceneName);
        _engine->Step();
        GamePlaySceneController* scene = World().FindObjectOfType<GamePlaySceneController>();
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    engine::World& World() { return _engine->GetWorld(); }
    engine::Engine& Engine() { return *_engine; }
    engine::UiSystem& Ui() { return *_ui; }

    // Steps frames until the condition holds; false when it did not within `frames`.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) {
                return true;
            }
            _engine->Step();
        }
        return condition();
    }

    engine::Vector2 ScreenPointOf(engine::Vector2 world) {
        return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
    }

    engine::LogCapture _log;

private:
    engine::Preferences _preferences;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::EngineServices> _services;
    std::unique_ptr<engine::UiSystem> _ui;
};

}  // namespace quendle
