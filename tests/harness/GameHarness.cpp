#include "tests/harness/GameHarness.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "game/core/PendingCalls.h"
#include "game/core/QuendleUtil.h"
#include "game/startup/GameInstaller.h"

namespace quendle::testing {
namespace {

engine::EngineOptions HeadlessFrames(std::chrono::nanoseconds frameTime) {
    engine::EngineOptions options;
    options.frameTime = frameTime;
    return options;
}

// One folder per harness, apart per process, so parallel test runs never share files.
std::filesystem::path FreshFolder() {
    static std::atomic<int> next{0};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("quendle-harness-" + std::to_string(getpid()) + "-" + std::to_string(next++));
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace

GameHarness::GameHarness(std::chrono::nanoseconds frameTime)
    : _previousPreferences(&engine::Preferences::Current()),
      _dataFolder(FreshFolder()),
      engine(HeadlessFrames(frameTime)) {
    engine::Files::SetDataFolder(_dataFolder);
    engine::Preferences::SetCurrent(&preferences);
    (void)engine::RemoteSettings::Current().LoadText("{}");
    engine::Display::Reset();
    engine::Input::Reset();
    QuendleUtil::ResetAspectRatio();
    ForgetSkippedCalls();
}

GameHarness::~GameHarness() {
    engine.GetWorld().DestroyAll();
    engine::Input::Reset();
    engine::Preferences::SetCurrent(_previousPreferences);
    engine::Files::SetDataFolder({});
    std::error_code error;
    std::filesystem::remove_all(_dataFolder, error);
}

void GameHarness::InstallGame() {
    if (_installed) {
        engine::Log::Error("GameHarness: the game is already installed");
        return;
    }
    _installed = true;
    GameInstaller::Install(engine, services);
}

void GameHarness::SetScreen(int width, int height) {
    engine.GetScreen().width = width;
    engine.GetScreen().height = height;
}

int GameHarness::FramesUntilScene(std::string_view name, int limit) {
    return FramesUntil([this, name] { return engine.Scenes().ActiveScene().name == name; }, limit);
}

int GameHarness::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        engine.Step();
        if (done()) {
            return frames;
        }
    }
    return -1;
}

}  // namespace quendle::testing
