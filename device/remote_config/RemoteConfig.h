#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace device {

// Where the value of a key comes from: no value at all, the values last activated, or the
// defaults the app registered.
enum class ValueSource { Static, Remote, Default };

std::string_view ToString(ValueSource source);

// A reading of a value as a type it does not hold.
class RemoteConfigReadError final : public std::runtime_error {
public:
    RemoteConfigReadError(const std::string& message, std::string reading)
        : std::runtime_error(message), _reading(std::move(reading)) {}
    // The reading that failed, such as "RemoteConfigValue::LongValue".
    const std::string& Reading() const { return _reading; }

private:
    std::string _reading;
};

// One value as the service answers it: its text, readings of that text that throw
// RemoteConfigReadError when it does not hold the type, and its source.
class RemoteConfigValue final {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& StringValue() const { return _text; }
    // The whole text as a signed 64-bit decimal integer, exactly.
    std::int64_t LongValue() const;
    double DoubleValue() const;
    // "true"/"1"/"yes"/"on" and their kin in any case, or their opposites.
    bool BooleanValue() const;
    ValueSource Source() const { return _source; }

private:
    std::string _text;
    ValueSource _source = ValueSource::Static;
};

// Key to value text, in order.
using RemoteConfigValues = std::vector<std::pair<std::string, std::string>>;

// The phone's remote-configuration service: in-app defaults, a fetch of the values the service
// holds for the app, their activation, and reads of the active values. Every Done runs later,
// on a worker thread of the service, exactly once (unless the service goes first).
class RemoteConfig {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual ~RemoteConfig();

    virtual void SetDefaultsAsync(RemoteConfigValues defaults, Done done) = 0;
    // Fetches unless the values fetched last are younger than the cache age.
    virtual void FetchAsync(std::chrono::seconds cacheAge, Done done) = 0;
    // Makes the values fetched last the active ones; false when nothing new was fetched.
    virtual void ActivateAsync(Done done) = 0;
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
    // Every key with an active or a default value.
    virtual std::vector<std::string> Keys() const = 0;

    // The service of this run; null until the framework's scene installs one. A service that
    // goes uninstalls itself.
    static RemoteConfig* Current();
    static void SetCurrent(RemoteConfig* service);

protected:
    RemoteConfig() = default;
    RemoteConfig(const RemoteConfig&) = default;
    RemoteConfig& operator=(const RemoteConfig&) = default;
};

}  // namespace device
