#pragma once

#include <cstdio>
#include <string>

#include "platform_clients/core/PlatformConsole.h"

namespace platform_clients::testing {

// A console writing into a temporary file in place of standard output, so a test reads back
// exactly the bytes the client wrote.
class ConsoleCapture final {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    PlatformConsole& Console() { return _console; }
    std::string Text() const;
    bool Contains(const std::string& fragment) const { return Text().find(fragment) != std::string::npos; }
    // Position of the first occurrence at or after from, or npos.
    std::size_t Find(const std::string& fragment, std::size_t from = 0) const {
        return Text().find(fragment, from);
    }

private:
    std::FILE* _file;
    PlatformConsole _console;
};

}  // namespace platform_clients::testing
