/*
 * Implements the helpers that need no template. The time-out wait keeps its state in one shared
 * TimeOut, which each scheduled callback holds until the next attempt.
 */
#include "web3/Extensions.h"

#include <charconv>
#include <exception>
#include <memory>
#include <utility>

#include "platform_clients/core/UnixDateTime.h"
#include "web3/MainThreadDispatcher.h"

namespace omnara {
namespace {

struct TimeOut {
    int maxAttempts;
    int delayMilliseconds;
    std::function<bool()> condition;
    std::function<void()> callback;
    int attempts = 0;
};

void Attempt(const std::shared_ptr<TimeOut>& wait) {
    try {
        // The condition is tested before the count, so maxAttempts of 2 with a condition that
        // never holds gives three tests and two waits, then the callback.
        if (!wait->condition() && wait->attempts < wait->maxAttempts) {
            ++wait->attempts;
            MainThreadDispatcher::AddMainThreadCallback(
                [wait] { Attempt(wait); }, static_cast<float>(wait->delayMilliseconds) / 1000.0f, false);
            return;
        }
        wait->callback();
    } catch (const std::exception& error) {
        OvoLogger::LogError("Extensions",
                            std::string("A time-out wait ended with an error: ") + error.what());
    }
}

}  // namespace

std::string Extensions::ZeroIfEmptyOrNull(const std::string& text) {
    double number = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars skips no leading space and may stop early, so " 4" and "12.5x" both give "0". The
    // negated comparison also turns away NaN.
    if (text.empty() || error != std::errc() || stop != end || !(number > 0.0)) {
        return "0";
    }
    // The original text is returned, so long numbers lose no digits to the double.
    return text;
}

engine::CalendarTime Extensions::ToDateTime(std::int64_t unixMilliseconds) {
    return platform_clients::FromUnixMilliseconds(unixMilliseconds);
}

void Extensions::StartTimeOut(int maxAttempts, int delayMilliseconds, std::function<bool()> condition,
                              std::function<void()> callback) {
    Attempt(std::make_shared<TimeOut>(
        TimeOut{maxAttempts, delayMilliseconds, std::move(condition), std::move(callback)}));
}

}  // namespace omnara
