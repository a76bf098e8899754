#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of an operation that gives a value: the value, or a readable reason for the log.
// Reading the value of a failure (Value, * or ->) is a programming error and stops the program
// with the failure's reason on stderr.
template <class T>
class Result final {
public:
    static Result Success(T value) { return Result(std::move(value), {}); }
    static Result Failure(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& Value() {
        RequireValue();
        return *_value;
    }
    const T& Value() const {
        RequireValue();
        return *_value;
    }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return std::addressof(Value()); }
    const T* operator->() const { return std::addressof(Value()); }

    // Empty on success.
    const std::string& Error() const { return _error; }

private:
    Result(std::optional<T> value, std::string error) : _value(std::move(value)), _error(std::move(error)) {}

    void RequireValue() const {
        if (!_value) {
            std::fprintf(stderr, "Result: value read from a failure: %s\n", _error.c_str());
            std::abort();
        }
    }

    std::optional<T> _value;
    std::string _error;
};

}  // namespace engine
