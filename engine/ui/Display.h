#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

// Game-side reads and settings of the screen the game draws to. The size and density are the
// running engine's screen (the window or the runner's --screen and --dpi options set them);
// without an engine, a 1080 x 1920 portrait screen at 160 dots per inch. The frame rate target is
// Time's.
class Display final {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int Width();
    static int Height();
    // Dots per inch; 160 is the density at which one point is one pixel.
    static float Dpi();
    static bool FullScreen();
    // The part of the screen clear of notches and rounded corners: all of it on this machine.
    static Rect SafeArea();
    // Sizes below one pixel are raised to one: a zero size would make every aspect and scale
    // factor meaningless.
    static void SetResolution(int width, int height, bool fullScreen);

    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Every URL is logged and kept, in order. Headless nothing is launched; with a window the
    // opener set by it hands web and mail links to the desktop.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    using UrlOpener = std::function<void(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    // Back to the default settings and no opened URLs (tests and runner start-up).
    static void Reset();
};

}  // namespace engine
