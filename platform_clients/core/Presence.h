#pragma once

#include <optional>
#include <utility>

namespace platform_clients {

// A struct field that remembers whether it was set, and whether it was set to a value or to
// nothing: a field set to nothing stays marked as set but is not written, which keeps "not
// given" apart from an empty text on the wire.
template <class T>
class Presence final {
public:
    Presence() = default;

    Presence& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
    Presence& operator=(std::nullopt_t) {
        Set(std::nullopt);
        return *this;
    }
    void Set(std::optional<T> value) {
        _isSet = true;
        _value = std::move(value);
    }

    bool IsSet() const { return _isSet; }
    bool HasValue() const { return _value.has_value(); }
    const T& Value() const { return *_value; }
    T& Mutable() {
        _isSet = true;
        if (!_value) {
            _value.emplace();
        }
        return *_value;
    }

    friend bool operator==(const Presence&, const Presence&) = default;

private:
    bool _isSet = false;
    std::optional<T> _value;
};

}  // namespace platform_clients
