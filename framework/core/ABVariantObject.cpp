/*
 * Converts the default value of each variant class into text, int, bool, float and 64-bit integer.
 * Numbers turn into a bool by a test for being above zero, which fits the -1 that false gives.
 * Text is parsed strictly, and floats are rounded up within fixed limits, so odd input ends in a
 * defined value instead of an exception.
 */
#include "framework/core/ABVariantObject.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/core/NorvoExtensions.h"

namespace norvo {
namespace {

// The whole text has to be one number: "12" gives 12, while "12px", " 12", "+12" and empty text
// give 0. So does a number too large for T, such as "99999999999" read as int.
template <class T>
T ReadOrZero(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Without the check on stop, a number with trailing text would pass, since from_chars succeeds
    // on the leading digits alone.
    return error == std::errc() && stop == end ? value : T{};
}

// Rounded up, then held to the range of T, as a saturating conversion does.
template <class T>
T Ceiling(float value) {
    const double up = std::ceil(static_cast<double>(value));
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(up)) {
        return 0;
    }
    if (up <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    // The limit is tested before the cast because casting a value out of range is undefined. For a
    // 64-bit T the maximum becomes 2^63 as a double, one above the real maximum, so the test must
    // be >= and not >.
    if (up >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(up);
}

}  // namespace

int LowBits(std::int64_t value) {
    // Goes through unsigned types, where dropping the high bits is well defined: 4294967301 gives
    // 5 and 4294967295 gives -1.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

std::string ABVariantBool::ToStringVariant() const {
    // ABVariantString reads this capitalised text back correctly, as it lowers the case before
    // comparing.
    return DefaultValue() ? "True" : "False";
}
int ABVariantBool::ToIntVariant() const {
    return DefaultValue() ? 1 : -1;
}
bool ABVariantBool::ToBooleanVariant() const {
    return DefaultValue();
}
float ABVariantBool::ToFloatVariant() const {
    return DefaultValue() ? 1.0f : -1.0f;
}
std::int64_t ABVariantBool::ToLongVariant() const {
    return DefaultValue() ? 1 : -1;
}

std::string ABVariantInt::ToStringVariant() const {
    return std::to_string(DefaultValue());
}
int ABVariantInt::ToIntVariant() const {
    return DefaultValue();
}
bool ABVariantInt::ToBooleanVariant() const {
    return DefaultValue() > 0;
}
float ABVariantInt::ToFloatVariant() const {
    // Floats hold whole numbers exactly only up to 2^24, so 16777217 becomes 16777216.
    return static_cast<float>(DefaultValue());
}
std::int64_t ABVariantInt::ToLongVariant() const {
    return DefaultValue();
}

std::string ABVariantLong::ToStringVariant() const {
    return std::to_string(DefaultValue());
}
int ABVariantLong::ToIntVariant() const {
    return LowBits(DefaultValue());
}
bool ABVariantLong::ToBooleanVariant() const {
    // Tests all 64 bits, so 4294967296 is true although its int conversion gives 0.
    return DefaultValue() > 0;
}
float ABVariantLong::ToFloatVariant() const {
    return static_cast<float>(DefaultValue());
}
std::int64_t ABVariantLong::ToLongVariant() const {
    return DefaultValue();
}

std::string ABVariantFloat::ToStringVariant() const {
    return NorvoExtensions::ToInvariantFixedPointString(DefaultValue());
}
int ABVariantFloat::ToIntVariant() const {
    return Ceiling<int>(DefaultValue());
}
bool ABVariantFloat::ToBooleanVariant() const {
    return DefaultValue() > 0.0f;
}
float ABVariantFloat::ToFloatVariant() const {
    return DefaultValue();
}
std::int64_t ABVariantFloat::ToLongVariant() const {
    // Shares the rounding and the limits of the int conversion: 2.1 gives 3 and 5e9 gives
    // 2147483647.
    return ToIntVariant();
}

std::string ABVariantString::ToStringVariant() const {
    return DefaultValue();
}
int ABVariantString::ToIntVariant() const {
    return ReadOrZero<int>(DefaultValue());
}
bool ABVariantString::ToBooleanVariant() const {
    std::string lower = DefaultValue();
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // bytes above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Anything but the word itself is false, including "1", "yes" and text with spaces around it.
    return lower == "true";
}
float ABVariantString::ToFloatVariant() const {
    return ReadOrZero<float>(DefaultValue());
}
std::int64_t ABVariantString::ToLongVariant() const {
    return ReadOrZero<std::int64_t>(DefaultValue());
}

}  // namespace norvo
