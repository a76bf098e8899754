#pragma once

#include <cstdio>
#include <mutex>
#include <string_view>

namespace platform_clients {

// The process console the platform clients write their lines to: standard output, one line per
// call, safe from any thread. Redirected, the lines go to the engine log instead, each with the
// prefix "[CONSOLE] ".
class PlatformConsole final {
public:
    explicit PlatformConsole(std::FILE* output = stdout) : _output(output) {}

    void WriteLine(std::string_view line);
    void RedirectToEngineLog(bool redirect);
    bool RedirectedToEngineLog() const;

private:
    mutable std::mutex _mutex;
    std::FILE* _output;
    bool _redirect = false;
};

}  // namespace platform_clients
