#include "tests/harness/GameHarness.h"

#include "engine/log/Log.h"
#include "game/startup/GameInstaller.h"

namespace quendle::testing {

GameHarness::GameHarness(std::chrono::nanoseconds frameTime) : EngineHarness(frameTime) {
    // The player has answered the framework's consent pop-up (what its yes stores), so a fresh
    // install's pop-up does not cover the screens the tests play.
    preferences.SetString("norvo_platform_UserConsentData", R"({"_ATTPermittedForNorvo":true})");
}

void GameHarness::InstallGame() {
    if (_installed) {
        engine::Log::Error("GameHarness: the game is already installed");
        return;
    }
    _installed = true;
    GameInstaller::Install(engine, services);
}

int GameHarness::FramesUntilScene(std::string_view name, int limit) {
    return FramesUntil([this, name] { return engine.Scenes().ActiveScene().name == name; }, limit);
}

}  // namespace quendle::testing
