#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/crypto/CryptoError.h"
#include "engine/log/Log.h"

namespace engine {

// The value of a crypto or encoding call, or why it failed. The message is a readable sentence
// for the caller's log line; it never holds key material or plaintext.
template <typename T>
class CryptoResult final {
public:
    static CryptoResult Success(T value) { return CryptoResult(std::move(value)); }
    static CryptoResult Failure(CryptoError error, std::string message) {
        return CryptoResult(error, std::move(message));
    }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Reading the value of a failure is a programming error and stops the program.
    const T& Value() const& {
        RequireValue();
        return *_value;
    }
    T Value() && {
        RequireValue();
        return std::move(*_value);
    }

    // Meaningful only for a failure.
    CryptoError Error() const { return _error; }
    const std::string& Message() const { return _message; }

private:
    explicit CryptoResult(T value) : _value(std::move(value)) {}
    CryptoResult(CryptoError error, std::string message) : _error(error), _message(std::move(message)) {}

    void RequireValue() const {
        if (!_value) {
            Log::Error("CryptoResult: value read from a failure: " + _message);
            std::abort();
        }
    }

    std::optional<T> _value;
    CryptoError _error = CryptoError::LibraryFailure;
    std::string _message;
};

}  // namespace engine
