#include "device/stand_in/CallRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/time/DeviceClock.h"

namespace device {

namespace {

// Appends the text to the file, created owner-only; an older file of wider mode is narrowed.
bool AppendOwnerOnly(const std::filesystem::path& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return false;
    }
    bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    while (written && !text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        written = count > 0;
        if (written) {
            text.remove_prefix(static_cast<std::size_t>(count));
        }
    }
    return ::close(fd) == 0 && written;
}

}  // namespace

CallRecord::CallRecord(std::string name, Stamps stamps)
    : _name(std::move(name)),
      _stamps(stamps),
      _path(engine::Files::DataFolder() / "device" / (_name + ".jsonl")) {}

void CallRecord::Add(std::string call, engine::JsonValue details) {
    std::lock_guard lock(_mutex);
    engine::JsonValue line = engine::JsonValue::object();
    line["seq"] = _calls.size() + 1;
    if (_stamps == Stamps::ServiceAndTime) {
        line["service"] = _name;
        line["time"] = engine::DeviceClock::Current().UtcNowMilliseconds().value;
    }
    line["call"] = std::move(call);
    for (auto& [key, value] : details.items()) {
        line[key] = value;
    }
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    if (!AppendOwnerOnly(_path, engine::Json::Dump(line) + "\n") && !_reportedWriteFailure) {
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
