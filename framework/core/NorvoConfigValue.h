#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace norvo {

// A text that does not hold the type it is read as.
class ConfigValueFormatError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of an override set, kept as its text and read as the type asked; a reading that the
// text does not hold throws ConfigValueFormatError.
class NorvoConfigValue final {
public:
    NorvoConfigValue() = default;
    explicit NorvoConfigValue(std::string stringValue) : _stringValue(std::move(stringValue)) {}

    const std::string& StringValue() const { return _stringValue; }
    // The text as a signed 64-bit decimal integer (surrounding white space and a sign allowed).
    std::int64_t LongValue() const;
    // The text as a number with the point as separator.
    double DoubleValue() const;
    // True for "1", "true", "t", "yes", "y", "on"; false for "0", "false", "f", "no", "n", "off"
    // and the empty text; in any case.
    bool BooleanValue() const;

private:
    std::string _stringValue;
};

}  // namespace norvo
