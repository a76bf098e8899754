// The analytics events the platform layer keeps pending across runs ("norvo_event_" + replay
// id): the input is one stored entry. An entry that reads is an event whose stored form reads
// back to an equal event; any other entry reads as none (the replay then skips it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "framework/platform/StoredAnalyticsEvent.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto event = norvo::StoredAnalyticsEvent::Read(text);
    if (!event) {
        return 0;
    }
    const std::string stored = norvo::StoredAnalyticsEvent::ToText(*event);
    const auto again = norvo::StoredAnalyticsEvent::Read(stored);
    FUZZ_CHECK(again.has_value(), "a stored event does not read back: " + stored);
    FUZZ_CHECK(norvo::StoredAnalyticsEvent::ToText(*again) == stored,
               "the event changed on its way back: " + stored);
    return 0;
}
