#pragma once

#include <string>
#include <utility>

namespace engine {

// The outcome of a file operation: success, or a readable reason for the log.
class FileStatus final {
public:
    static FileStatus Success() { return FileStatus(true, {}); }
    static FileStatus Failure(std::string error) { return FileStatus(false, std::move(error)); }

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const std::string& Error() const { return _error; }

private:
    FileStatus(bool ok, std::string error) : _ok(ok), _error(std::move(error)) {}

    bool _ok;
    std::string _error;
};

}  // namespace engine
