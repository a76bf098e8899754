#include "platform_clients/core/PlatformConsole.h"

#include <string>

#include "engine/log/Log.h"

namespace platform_clients {

void PlatformConsole::WriteLine(std::string_view line) {
    std::unique_lock lock(_mutex);
    if (_redirect) {
        lock.unlock();
        engine::Log::Info(std::string("[CONSOLE] ").append(line));
        return;
    }
    std::fwrite(line.data(), 1, line.size(), _output);
    std::fputc('\n', _output);
    std::fflush(_output);
}

void PlatformConsole::RedirectToEngineLog(bool redirect) {
    std::lock_guard lock(_mutex);
    _redirect = redirect;
}

bool PlatformConsole::RedirectedToEngineLog() const {
    std::lock_guard lock(_mutex);
    return _redirect;
}

}  // namespace platform_clients
