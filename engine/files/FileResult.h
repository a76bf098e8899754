#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of a file operation that gives a value: the value, or a readable reason for the log.
template <class T>
class FileResult final {
public:
    static FileResult Success(T value) { return FileResult(std::move(value), {}); }
    static FileResult Failure(std::string error) { return FileResult(std::nullopt, std::move(error)); }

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
    FileResult(std::optional<T> value, std::string error)
        : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

}  // namespace engine
