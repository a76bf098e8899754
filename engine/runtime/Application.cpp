/*
 * Forwards static calls to the engine that Engine::Current() returns. Without a current engine
 * Quit does nothing, the quit and pause queries answer false, and the focus and headless queries
 * answer true.
 */
#include "engine/runtime/Application.h"

#include "engine/runtime/Engine.h"

namespace engine {

void Application::Quit() {
    if (Engine* engine = Engine::Current()) {
        engine->RequestQuit();
    }
}

bool Application::IsQuitRequested() {
    return Engine::Current() != nullptr && Engine::Current()->IsQuitRequested();
}

bool Application::IsPaused() {
    return Engine::Current() != nullptr && Engine::Current()->IsPaused();
}

bool Application::IsFocused() {
    return Engine::Current() == nullptr || Engine::Current()->IsFocused();
}

bool Application::IsHeadless() {
    return Engine::Current() == nullptr || Engine::Current()->IsHeadless();
}

}  // namespace engine
