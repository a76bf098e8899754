/*
 * Turns numbers, times and texts into forms that do not depend on the locale, and runs small
 * operations on a scene object's children. Fixed-point numbers are first written in scientific
 * form, which settles the rounding to significant digits, and then have their digits laid out
 * around the point. Timer text is rounded to whole seconds before the general time-span formatter
 * splits it. The operations that remove or move children work from a list copied beforehand, so
 * changes to the hierarchy cannot disturb their loops.
 */
#include "framework/core/NorvoExtensions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"

namespace norvo {
namespace {

// The digits of a scientific text ("-1.234500e-07") as a fixed-point text, trailing zeros of the
// fraction and a trailing point trimmed.
std::string FixedPointFromScientific(std::string_view scientific) {
    const bool negative = scientific.front() == '-';
    if (negative) {
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    // std::from_chars accepts a minus sign but not the plus that a scientific exponent such as
    // "e+08" carries.
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);

    // Stops at one digit, so the text cannot run empty.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    // The value is 0.d1d2d3... times 10^(exponent + 1).
    const int integerDigits = exponent + 1;
    std::string text = negative ? "-" : "";
    // For values below 1: "-1.234500e-07" has digits "12345" and -6 integer digits, so six zeros
    // follow the point and the result is "-0.00000012345".
    if (integerDigits <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-integerDigits), '0');
        text += digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        // The digits end before the point does, so zeros fill the gap: "1.234568e+08" has 7 digits
        // and needs 9, giving "123456800".
        text += digits;
        text.append(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        // The point falls inside the digits: "1.250000e+01" has digits "125" and 2 integer digits,
        // giving "12.5".
        text += digits.substr(0, static_cast<std::size_t>(integerDigits));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return text;
}

template <class Number>
std::string FixedPoint(Number value, int significantDigits) {
    // NaN and the infinities are answered first because std::to_chars writes them without the
    // exponent that the conversion below looks for. The comparison with 0 also catches negative
    // zero.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    // The precision counts digits after the point, and scientific form has one before it, hence
    // one less than the significant digits.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                       significantDigits - 1);
    return FixedPointFromScientific(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

// A fixed set of ASCII characters, where std::isspace would follow the current C locale.
bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Expects digits without a sign. Working from the right keeps the positions still to come valid:
// "1234567" becomes "1234,567", then "1,234,567". Three digits or fewer stay as they are.
std::string GroupedThousands(std::string integerDigits) {
    for (int i = static_cast<int>(integerDigits.size()) - 3; i > 0; i -= 3) {
        integerDigits.insert(static_cast<std::size_t>(i), ",");
    }
    return integerDigits;
}

// Returns a separate list of pointers, because destroying or moving a child can change the list
// that Children() refers to.
std::vector<engine::GameObject*> DirectChildren(const engine::GameObject& object) {
    std::vector<engine::GameObject*> children;
    for (const engine::Transform* child : object.GetTransform().Children()) {
        children.push_back(&child->GetGameObject());
    }
    return children;
}

}  // namespace

std::string NorvoExtensions::ToInvariantFixedPointString(float value) {
    return FixedPoint(value, 7);
}

std::string NorvoExtensions::ToInvariantFixedPointString(double value) {
    return FixedPoint(value, 15);
}

std::string NorvoExtensions::ToInvariantRoundTripString(float value) {
    // Zero, NaN and the infinities take the fixed-point route so that both kinds of text spell
    // them alike.
    if (!std::isfinite(value) || value == 0) {
        return FixedPoint(value, 7);
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

double NorvoExtensions::FromInvariantStringToDouble(std::string_view text) {
    std::string_view number = Trimmed(text);
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    std::string problem;
    // Leftover characters are tested before the range, so "1e999x" is reported as not a number,
    // while "1e999" is consumed whole and reported as out of range.
    if (number.empty() || error == std::errc::invalid_argument || end != number.data() + number.size()) {
        problem = "the text is not a number";
    } else if (error == std::errc::result_out_of_range) {
        problem = "the number is out of range";
    }
    if (!problem.empty()) {
        engine::Log::Error("FromInvariantStringToDouble Error. String: " + std::string(text) +
                           ", Exception " + problem);
        return 0;
    }
    return value;
}

engine::CalendarTime NorvoExtensions::ToDateTime(std::int64_t unixMilliseconds) {
    return engine::CalendarTime::FromUnix(engine::UnixMilliseconds{unixMilliseconds});
}

std::string NorvoExtensions::ToAlphanumericUnderscore(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        // Explicit ranges keep the result independent of the locale. The bytes of non-ASCII UTF-8
        // characters fall outside them and are dropped; "a-b c_1" gives "abc_1".
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
            kept += c;
        }
    }
    return kept;
}

bool NorvoExtensions::IsValidBundleIndentifierElement(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (IsWhiteSpace(c)) {
            return false;
        }
    }
    return true;
}

std::string NorvoExtensions::ToPercentage(float ratio) {
    const double percent = static_cast<double>(ratio) * 100.0;
    if (!std::isfinite(percent)) {
        return ToInvariantFixedPointString(percent) + " %";
    }
    char buffer[400];
    // The magnitude is formatted without its sign, which would upset the grouping, and the sign is
    // put back at the end. A ratio of 12.345 gives "1,234.50 %".
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(percent), std::chars_format::fixed, 2);
    std::string digits(buffer, written.ptr);
    // Fixed format with two decimals writes a point for each finite number, so the search
    // succeeds.
    const std::size_t point = digits.find('.');
    const std::string text = GroupedThousands(digits.substr(0, point)) + digits.substr(point) + " %";
    return percent < 0 ? "-" + text : text;
}

std::string NorvoExtensions::GetTimerText(float seconds) {
    // Rounding up keeps a running countdown from showing 0 early: 0.2 gives "1 s" and 59.2 gives
    // "1 m 0 s". The seconds must be finite and fit 64 bits for the cast to be defined.
    const auto whole = static_cast<std::int64_t>(std::ceil(seconds));
    return GetFormettedTimeSpan(std::chrono::seconds(whole));
}

std::string NorvoExtensions::GetFormettedTimeSpan(std::chrono::milliseconds span) {
    // Integer division drops the milliseconds, so 1999 ms counts as 1 second. For 90061 seconds
    // the parts are 1 day, 1 hour, 1 minute and 1 second. Parts below the largest one are written
    // even when zero: an hour gives "1 h 0 m 0 s".
    const std::int64_t totalSeconds = span.count() / 1000;
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::int64_t secs = totalSeconds % 60;
    auto text = [](std::int64_t value, const char* unit) { return std::to_string(value) + unit; };
    if (days > 0) {
        return text(days, " d ") + text(hours, " h ") + text(minutes, " m ") + text(secs, " s");
    }
    if (hours > 0) {
        return text(hours, " h ") + text(minutes, " m ") + text(secs, " s");
    }
    if (minutes > 0) {
        return text(minutes, " m ") + text(secs, " s");
    }
    return text(secs, " s");
}

void NorvoExtensions::DestroyAllChildren(engine::GameObject& object) {
    for (engine::GameObject* child : DirectChildren(object)) {
        object.GetWorld().Destroy(*child);
    }
}

void NorvoExtensions::DestroyAllChildrenImmediate(engine::GameObject& object) {
    for (engine::GameObject* child : DirectChildren(object)) {
        object.GetWorld().DestroyImmediate(*child);
    }
}

void NorvoExtensions::TransferAllChildren(engine::GameObject& source, engine::GameObject& destination) {
    for (engine::GameObject* child : DirectChildren(source)) {
        source.GetWorld().SetParent(*child, &destination, true);
    }
}

engine::Vector3 NorvoExtensions::GetGroupCenterPosition(const engine::GameObject& object) {
    const auto& children = object.GetTransform().Children();
    // Returning here also keeps the division below from dividing by zero.
    if (children.empty()) {
        engine::Log::Warning("GetGroupCenterPosition: " + object.Name() +
                             " has no children; its own position is used");
        return object.GetTransform().Position();
    }
    engine::Vector3 sum;
    for (const engine::Transform* child : children) {
        sum += child->Position();
    }
    return sum / static_cast<float>(children.size());
}

engine::Vector3 NorvoExtensions::Clip(engine::Vector3 value, engine::Vector3 minimum,
                                      engine::Vector3 maximum) {
    // The minimum is applied last and wins when the bounds cross: 5 with minimum 4 and maximum 2
    // becomes 2, then 4. A NaN fails both comparisons and passes through unchanged.
    auto clip = [](float v, float low, float high) {
        v = v > high ? high : v;
        return v < low ? low : v;
    };
    return {clip(value.x, minimum.x, maximum.x), clip(value.y, minimum.y, maximum.y),
            clip(value.z, minimum.z, maximum.z)};
}

bool NorvoExtensions::IsPointerOverUIObject() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    // Without a current event system the answer is false.
    return events != nullptr && events->IsPointerOverGameObject();
}

}  // namespace norvo
