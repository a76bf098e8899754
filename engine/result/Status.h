#pragma once

#include <string>
#include <utility>

namespace engine {

// The outcome of an operation that gives no value (a file written, a record read into an
// existing object): success, or a readable reason for the log.
class Status final {
public:
    static Status Success() { return Status(true, {}); }
    static Status Failure(std::string error) { return Status(false, std::move(error)); }

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const std::string& Error() const { return _error; }

private:
    Status(bool ok, std::string error) : _ok(ok), _error(std::move(error)) {}

    bool _ok;
    std::string _error;
};

}  // namespace engine
