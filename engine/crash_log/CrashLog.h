#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"

namespace engine {

// The crash reporter's breadcrumbs: the latest lines written before a crash, and the user id the
// report is filed under. Bounded: past the capacity the oldest line goes; a line longer than
// kMaxLineBytes is cut. Safe to write from any thread.
class CrashLog final {
public:
    static constexpr size_t kDefaultCapacity = 200;
    static constexpr size_t kMaxLineBytes = 1024;

    explicit CrashLog(size_t capacity = kDefaultCapacity);

    void Write(std::string_view line);
    // A failure caught and survived: the scope it was caught in and what it said, as one line
    // "caught exception in <scope>: <what>".
    void RecordException(std::string_view scope, std::string_view what);
    // Oldest first.
    std::vector<std::string> Lines() const;
    // How many lines were pushed out by the capacity since the last Clear.
    size_t Dropped() const;
    void Clear();

    void SetUserId(std::string_view userId);
    std::string UserId() const;

    // {"userId":"...","dropped":0,"lines":[...]}
    JsonValue ToJson() const;

    // The game's crash log.
    static CrashLog& Current();

private:
    mutable std::mutex _mutex;
    size_t _capacity;
    std::deque<std::string> _lines;
    size_t _dropped = 0;
    std::string _userId;
};

}  // namespace engine
