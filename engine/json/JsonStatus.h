#pragma once

#include <string>
#include <utility>

namespace engine {

// The outcome of a JSON read into an existing object.
class JsonStatus final {
public:
    static JsonStatus Success() { return JsonStatus(true, {}); }
    static JsonStatus Failure(std::string error) { return JsonStatus(false, std::move(error)); }

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const std::string& Error() const { return _error; }

private:
    JsonStatus(bool ok, std::string error) : _ok(ok), _error(std::move(error)) {}

    bool _ok;
    std::string _error;
};

}  // namespace engine
