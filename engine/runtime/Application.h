#pragma once

#include <filesystem>

namespace engine {

// Static reads and requests on the running engine, for game code.
class Application final {
public:
    // Ends the run after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    static bool IsPaused();
    static bool IsFocused();
    static bool IsHeadless();

    // The user's settings override file (the runner's --settings, or settings.json in the data
    // folder); empty when there is none.
    static std::filesystem::path SettingsFile();
    static void SetSettingsFile(std::filesystem::path path);
};

}  // namespace engine
