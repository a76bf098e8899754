#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the quendle executable (see HelpText for each option).
struct RunnerOptions final {
    bool headless = false;
    bool help = false;
    bool autoplay = false;
    // With autoplay: quest chests claimed and power-ups bought with gold as a player would.
    bool autoplayErrands = false;
    // Headless frames wait for their turn on the wall clock (the run is then not deterministic).
    bool wallClock = false;
    // Level ends after which an autoplay run ends; 0 for no limit.
    int autoplayLevels = 3;
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    std::chrono::nanoseconds frameTime{16'666'667};
    std::optional<std::int64_t> frames;
    std::optional<double> gameSeconds;
    std::optional<double> realSeconds;
    std::filesystem::path scriptFile;
    std::filesystem::path dumpPrefs;
    std::filesystem::path dumpMl;
    std::filesystem::path dumpLog;
    std::filesystem::path dumpUi;
    std::filesystem::path screenshot;
    std::string scene;
    std::optional<std::int64_t> deviceTimeMs;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 160.0f;

    bool HasRunLength() const { return frames || gameSeconds || realSeconds; }
};

struct RunnerOptionsResult final {
    RunnerOptions options;
    // Empty when the command line was understood.
    std::string error;
};

RunnerOptionsResult ParseRunnerOptions(const std::vector<std::string>& arguments);
std::string HelpText();

}  // namespace app
