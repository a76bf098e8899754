/*
 * Keeps a bounded queue of text lines and a user id behind one mutex, and turns them into JSON.
 * Lines enter through Write, which cuts each to the byte limit and evicts the oldest when full;
 * readers get copies made under the same lock.
 */
#include "engine/crash_log/CrashLog.h"

#include <algorithm>

#include "engine/ambient/Ambient.h"

namespace engine {
namespace {

// Cuts at a character boundary so that a cut line is still valid UTF-8.
std::string_view Cut(std::string_view line, size_t maxBytes) {
    if (line.size() <= maxBytes) {
        return line;
    }
    size_t end = maxBytes;
    // UTF-8 continuation bytes look like 10xxxxxx. If the byte at the limit is one, the character
    // began earlier, so step back to its first byte and drop it whole.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
        --end;
    }
    return line.substr(0, end);
}

}  // namespace

// At least 1, because with 0 the first Write would pop from an empty deque.
CrashLog::CrashLog(size_t capacity) : _capacity(std::max<size_t>(capacity, 1)) {}

void CrashLog::Write(std::string_view line) {
    std::lock_guard lock(_mutex);
    if (_lines.size() == _capacity) {
        _lines.pop_front();
        ++_dropped;
    }
    _lines.emplace_back(Cut(line, kMaxLineBytes));
}

void CrashLog::RecordException(std::string_view scope, std::string_view what) {
    std::string line = "caught exception in ";
    line.append(scope).append(": ").append(what);
    // Write takes the lock itself; the mutex is not recursive, so it must not be held here.
    Write(line);
}

std::vector<std::string> CrashLog::Lines() const {
    std::lock_guard lock(_mutex);
    return {_lines.begin(), _lines.end()};
}

size_t CrashLog::Dropped() const {
    std::lock_guard lock(_mutex);
    return _dropped;
}

void CrashLog::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
    _dropped = 0;
}

void CrashLog::SetUserId(std::string_view userId) {
    std::lock_guard lock(_mutex);
    _userId = userId;
}

std::string CrashLog::UserId() const {
    std::lock_guard lock(_mutex);
    return _userId;
}

JsonValue CrashLog::ToJson() const {
    std::lock_guard lock(_mutex);
    JsonValue lines = JsonValue::array();
    for (const auto& line : _lines) {
        lines.push_back(line);
    }
    return {{"userId", _userId}, {"dropped", _dropped}, {"lines", std::move(lines)}};
}

CrashLog& CrashLog::Current() {
    static CrashLog log;
    return log;
}

namespace {

const AmbientReset crashLogReset{[] {
    // Clear leaves the user id alone, so it is set separately.
    CrashLog::Current().Clear();
    CrashLog::Current().SetUserId("");
}};

}  // namespace

}  // namespace engine
