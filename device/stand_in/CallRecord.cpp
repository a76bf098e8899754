#include "device/stand_in/CallRecord.h"

#include <fstream>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace device {

CallRecord::CallRecord(std::string name)
    : _path(engine::Files::DataFolder() / "device" / (std::move(name) + ".jsonl")) {}

void CallRecord::Add(std::string call, engine::JsonValue details) {
    std::lock_guard lock(_mutex);
    engine::JsonValue line = engine::JsonValue::object();
    line["seq"] = _calls.size() + 1;
    line["call"] = std::move(call);
    for (auto& [key, value] : details.items()) {
        line[key] = value;
    }
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    std::ofstream file(_path, std::ios::app);
    file << engine::Json::Dump(line) << '\n';
    if (!file && !_reportedWriteFailure) {
        _reportedWriteFailure = true;
        engine::Log::Warning("Cannot write the call record " + _path.string());
    }
    _calls.push_back(std::move(line));
}

std::vector<engine::JsonValue> CallRecord::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<std::string> CallRecord::CallNames() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto& call : _calls) {
        names.push_back(call["call"].get<std::string>());
    }
    return names;
}

}  // namespace device
