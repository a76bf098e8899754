/*
 * Serves the game's screen size and display settings from static functions. Size and density come
 * from the current engine's screen, or from a fallback screen when no engine runs; the other
 * settings and the opened URLs live in one process-wide state. Reset replaces that state as a
 * whole.
 */
#include "engine/ui/Display.h"

#include <algorithm>

#include "engine/ambient/Ambient.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

struct DisplayState {
    Screen fallback;
    bool fullScreen = true;
    bool runInBackground = true;
    int sleepTimeout = Display::SystemSetting;
    std::vector<std::string> openedUrls;
    Display::UrlOpener opener;
};

DisplayState& State() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static DisplayState state;
    return state;
}

Screen& CurrentScreen() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->GetScreen() : State().fallback;
}

}  // namespace

int Display::Width() {
    return CurrentScreen().width;
}
int Display::Height() {
    return CurrentScreen().height;
}
float Display::Dpi() {
    return CurrentScreen().dpi;
}
bool Display::FullScreen() {
    return State().fullScreen;
}

void Display::SetResolution(int width, int height, bool fullScreen) {
    // Taken by reference: the new size is written into the engine's own screen, or into the
    // fallback without one.
    Screen& screen = CurrentScreen();
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
    State().fullScreen = fullScreen;
}

bool Display::RunInBackground() {
    return State().runInBackground;
}
void Display::SetRunInBackground(bool run) {
    State().runInBackground = run;
}
int Display::SleepTimeout() {
    return State().sleepTimeout;
}
void Display::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

void Display::OpenURL(const std::string& url) {
    Log::Info("Open URL: " + url);
    // Recorded before the opener runs, so the URL is listed even when there is no opener.
    State().openedUrls.push_back(url);
    if (State().opener) {
        State().opener(url);
    }
}

void Display::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

const std::vector<std::string>& Display::OpenedUrls() {
    return State().openedUrls;
}

void Display::Reset() {
    // Also drops the URL opener and restores the fallback screen, but leaves the size of a running
    // engine's screen alone.
    State() = DisplayState{};
}

namespace {

const AmbientReset displayReset{&Display::Reset};

}  // namespace

}  // namespace engine
