#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

namespace device {

// What a stand-in was asked, kept in memory and appended as JSON lines to
// <data folder>/device/<name>.jsonl, so a test or a person can read it after a run. Each line is
// one call: {"seq": 1, "call": "Init", ...}; a stamped record also writes on each line the
// service's name and the device clock's Unix milliseconds: {"seq": 1, "service": "...", "time":
// 1767000000000, "call": "Init", ...}. The file is the owner's alone (mode 0600). Safe from any
// thread. Nothing secret is recorded.
class CallRecord final {
public:
    enum class Stamps { None, ServiceAndTime };

    // The file is placed in the data folder current at construction.
    explicit CallRecord(std::string name, Stamps stamps = Stamps::None);

    void Add(std::string call, engine::JsonValue details = engine::JsonValue::object());
    std::vector<engine::JsonValue> Calls() const;
    // The calls' names, in order.
    std::vector<std::string> CallNames() const;
    const std::filesystem::path& Path() const { return _path; }

private:
    const std::string _name;
    const Stamps _stamps;
    const std::filesystem::path _path;
    mutable std::mutex _mutex;
    std::vector<engine::JsonValue> _calls;
    bool _reportedWriteFailure = false;
};

}  // namespace device
