/*
 * Parses the remote time texts and works out the next delivery by plain arithmetic on local
 * milliseconds. ReadTolerance and ReadTimeOfDay both go through Parts and differ in how many parts
 * they accept. NextLocalDelivery combines such values with the current local time, and
 * DateTimeText turns a local time into text. No state is kept between calls.
 */
#include "framework/economy_ui/notification/NotificationTimes.h"

#include <array>
#include <cstdio>
#include <vector>

#include "engine/time/CalendarTime.h"
#include "engine/time/UnixTime.h"

namespace NorvoExternals::NorvoNotification {
namespace {

constexpr std::int64_t DayMs = 86'400'000;

// The parts between ':' when each is one or two digits (the first) or exactly two (the rest).
std::optional<std::vector<int>> Parts(std::string_view text, std::size_t minParts, std::size_t maxParts) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(':', start);
        const std::string_view part =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        const bool first = parts.empty();
        // A trailing ':' leaves an empty last part and is refused here, and the count test stops
        // an extra part before it is stored.
        if (part.empty() || part.size() > 2 || (!first && part.size() != 2) || parts.size() == maxParts) {
            return std::nullopt;
        }
        int value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        parts.push_back(value);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (parts.size() < minParts || parts[0] > 23) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] > 59) {
            return std::nullopt;
        }
    }
    return parts;
}

// Division in C++ truncates toward zero, which would put times before 1970 in the wrong day:
// -3,600,000 / 86,400,000 gives 0, and the correction makes it -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

std::optional<std::chrono::minutes> ReadTolerance(std::string_view text) {
    const auto parts = Parts(text, 2, 2);
    if (!parts) {
        return std::nullopt;
    }
    return std::chrono::hours((*parts)[0]) + std::chrono::minutes((*parts)[1]);
}

std::optional<std::chrono::seconds> ReadTimeOfDay(std::string_view text) {
    const auto parts = Parts(text, 2, 3);
    if (!parts) {
        return std::nullopt;
    }
    return std::chrono::hours((*parts)[0]) + std::chrono::minutes((*parts)[1]) +
           std::chrono::seconds(parts->size() == 3 ? (*parts)[2] : 0);
}

LocalDelivery NextLocalDelivery(std::int64_t nowLocalMs, std::chrono::seconds timeOfDay,
                                std::chrono::minutes tolerance) {
    LocalDelivery delivery;
    delivery.atLocalMs = FloorDiv(nowLocalMs, DayMs) * DayMs +
                         std::chrono::duration_cast<std::chrono::milliseconds>(timeOfDay).count();
    delivery.difference = std::chrono::seconds((delivery.atLocalMs - nowLocalMs) / 1000);
    // Compared in milliseconds, not with the truncated difference. With a 20:00 delivery and one
    // hour of tolerance, 19:00:00.000 stays today and 19:00:00.001 moves to tomorrow; difference
    // keeps today's value either way.
    if (std::chrono::milliseconds(delivery.atLocalMs - nowLocalMs) < tolerance) {
        delivery.atLocalMs += DayMs;
        delivery.nextDay = true;
    }
    return delivery;
}

std::string DateTimeText(std::int64_t localMs) {
    // The input already counts local time, so no zone offset may be applied here.
    const engine::CalendarTime time = engine::CalendarTime::FromUnix(engine::UnixMilliseconds{localMs});
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%02d/%02d/%04d %02d:%02d:%02d", time.month, time.day, time.year,
                  time.hour, time.minute, time.second);
    return text.data();
}

}  // namespace NorvoExternals::NorvoNotification
