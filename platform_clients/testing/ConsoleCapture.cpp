/*
 * Collects console output in a temporary file and reads it back as text.
 */
#include "platform_clients/testing/ConsoleCapture.h"

#include <vector>

namespace platform_clients::testing {

ConsoleCapture::ConsoleCapture() : _file(std::tmpfile()), _console(_file) {}

ConsoleCapture::~ConsoleCapture() {
    std::fclose(_file);
}

std::string ConsoleCapture::Text() const {
    std::fflush(_file);
    const long end = std::ftell(_file);
    std::string text(static_cast<std::size_t>(end), '\0');
    // Opening the file anew gives the reader its own offset, so the writer's position stays at the
    // end. The flush above makes buffered bytes visible to it.
    std::FILE* reader = std::fopen(("/proc/self/fd/" + std::to_string(fileno(_file))).c_str(), "rb");
    if (reader != nullptr) {
        const std::size_t read = std::fread(text.data(), 1, text.size(), reader);
        text.resize(read);
        std::fclose(reader);
    }
    return text;
}

}  // namespace platform_clients::testing
