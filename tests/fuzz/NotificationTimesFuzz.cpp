// The retention reminder's remote texts: the tolerance and the local time of day, read as the
// add-on reads them at the framework's start, and the delivery worked out from them at a local
// time taken from the input. What reads is within a day and reads again from its own "HH:mm"
// form; the delivery falls on the time of day, after now, today unless less than the tolerance
// remained and then exactly one day later.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/economy_ui/notification/NotificationTimes.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using namespace NorvoExternals::NorvoNotification;
constexpr std::int64_t DayMs = 86'400'000;
// The phone's range of fire times, either side of 1970.
constexpr std::int64_t MaxLocalMs = 253'402'300'799'999;

std::string Clock(std::int64_t seconds) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60));
    return text.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits = bits << 8 | input.Byte();
    }
    const std::int64_t now = static_cast<std::int64_t>(bits % (2 * MaxLocalMs + 1)) - MaxLocalMs;
    const auto texts = input.Texts(2);

    const auto tolerance = ReadTolerance(texts[0]);
    if (tolerance) {
        FUZZ_CHECK(tolerance->count() >= 0 && *tolerance < std::chrono::hours(24),
                   "a tolerance of a day or more");
        FUZZ_CHECK(ReadTolerance(Clock(tolerance->count() * 60)) == tolerance,
                   "a tolerance that does not read back");
    }
    const auto timeOfDay = ReadTimeOfDay(texts[1]);
    if (!timeOfDay) {
        return 0;
    }
    FUZZ_CHECK(timeOfDay->count() >= 0 && *timeOfDay < std::chrono::hours(24),
               "a time of day outside the day");
    FUZZ_CHECK(ReadTimeOfDay(Clock(timeOfDay->count())) == std::chrono::seconds(timeOfDay->count() / 60 * 60),
               "a time of day that does not read back");
    if (!tolerance) {
        return 0;
    }
    const LocalDelivery delivery = NextLocalDelivery(now, *timeOfDay, *tolerance);
    const std::int64_t ahead = delivery.atLocalMs - now;
    const std::int64_t toleranceMs = tolerance->count() * 60'000;
    FUZZ_CHECK(((delivery.atLocalMs % DayMs) + DayMs) % DayMs == timeOfDay->count() * 1000,
               "the delivery is not at the time of day");
    FUZZ_CHECK(ahead > 0 || (ahead == 0 && toleranceMs == 0), "the delivery is not ahead of now");
    if (delivery.nextDay) {
        FUZZ_CHECK(ahead - DayMs < toleranceMs && ahead > 0, "moved to the next day with the tolerance left");
    } else {
        FUZZ_CHECK(ahead >= toleranceMs && ahead < DayMs, "kept today with less than the tolerance left");
    }
    FUZZ_CHECK(!DateTimeText(delivery.atLocalMs).empty(), "a delivery without its text");
    return 0;
}
