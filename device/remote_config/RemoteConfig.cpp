/*
 * Turns the text of a value into typed readings and keeps the pointer to the current service.
 * Numbers go through Whole and booleans through two word lists; a text that fits neither ends in
 * RemoteConfigReadError. The slot holds a bare pointer, which the base destructor takes out when
 * the service goes.
 */
#include "device/remote_config/RemoteConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/ambient/Ambient.h"

namespace device {
namespace {

constinit engine::Ambient<RemoteConfig*> slot;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

template <class T>
T Whole(const std::string& text, const char* typeName, const char* reading) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12abc" gives 12 with stop at the a,
    // so the end is compared too. A leading space or plus sign fails, and so does a number outside
    // the range of T.
    if (text.empty() || error != std::errc() || stop != end) {
        throw RemoteConfigReadError("'" + text + "' is not " + typeName, reading);
    }
    return value;
}

}  // namespace

std::string_view ToString(ValueSource source) {
    switch (source) {
        case ValueSource::Static:
            return "Static";
        case ValueSource::Remote:
            return "Remote";
        case ValueSource::Default:
            return "Default";
    }
    return "Static";
}

std::int64_t RemoteConfigValue::LongValue() const {
    return Whole<std::int64_t>(_text, "a 64-bit integer", "RemoteConfigValue::LongValue");
}

double RemoteConfigValue::DoubleValue() const {
    return Whole<double>(_text, "a number", "RemoteConfigValue::DoubleValue");
}

bool RemoteConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> truths{"1", "true", "t", "yes", "y", "on"};
    // The empty text reads as false here, while the number readings throw on it.
    static constexpr std::array<std::string_view, 7> falsehoods{"0", "false", "f", "no", "n", "off", ""};
    const std::string lower = Lower(_text);
    if (std::find(truths.begin(), truths.end(), lower) != truths.end()) {
        return true;
    }
    if (std::find(falsehoods.begin(), falsehoods.end(), lower) != falsehoods.end()) {
        return false;
    }
    throw RemoteConfigReadError("'" + _text + "' is not a boolean", "RemoteConfigValue::BooleanValue");
}

RemoteConfig::~RemoteConfig() {
    slot.Replace(this, nullptr);
}

RemoteConfig* RemoteConfig::Current() {
    return slot.Get();
}

void RemoteConfig::SetCurrent(RemoteConfig* service) {
    slot.Set(service);
}

}  // namespace device
