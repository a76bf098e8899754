#include "engine/runtime/Application.h"

#include "engine/runtime/Engine.h"

namespace engine {
namespace {

std::filesystem::path& SettingsPath() {
    static std::filesystem::path path;
    return path;
}

}  // namespace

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

std::filesystem::path Application::SettingsFile() {
    return SettingsPath();
}

void Application::SetSettingsFile(std::filesystem::path path) {
    SettingsPath() = std::move(path);
}

bool Application::IsHeadless() {
    return Engine::Current() == nullptr || Engine::Current()->IsHeadless();
}

}  // namespace engine
