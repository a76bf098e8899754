#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of a JSON read: a value, or a readable reason why there is none.
template <class T>
class JsonResult final {
public:
    static JsonResult Success(T value) { return JsonResult(std::move(value), {}); }
    static JsonResult Failure(std::string error) { return JsonResult(std::nullopt, std::move(error)); }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& Value() { return *_value; }
    const T& Value() const { return *_value; }
    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return &*_value; }
    const T* operator->() const { return &*_value; }

    // Empty on success.
    const std::string& Error() const { return _error; }

private:
    JsonResult(std::optional<T> value, std::string error)
        : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

}  // namespace engine
