/*
 * Registers a log sink for the object's lifetime and keeps a copy of each line it receives for the
 * queries to search. Lines may arrive from another thread while a test reads, so one mutex guards
 * the list on both sides.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() {
    _sinkId = Log::AddSink([this](LogType type, std::string_view message) {
        std::lock_guard lock(_mutex);
        // The message is only a view, so its text is copied to outlive the call.
        _lines.push_back({type, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    // Waits out calls on other threads, so the sink's captured this stays valid.
    Log::RemoveSink(_sinkId);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.type == type && line.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.message.find(fragment) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace engine
