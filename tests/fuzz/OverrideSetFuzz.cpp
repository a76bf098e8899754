// The override sets of the player-modelling experiment, texts of remote configuration read by
// OverrideSet::Parse. A JSON object gives one entry per member in document order, each holding
// the member's text; anything else gives the empty set and one error line. Every reading of an
// entry either answers or fails with the value's own format error, which the A/B module catches.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "framework/abtesting/OverrideSet.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Expected(const engine::JsonValue& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    return value.is_null() ? std::string() : engine::Json::Dump(value);
}

template <class Read>
void Reads(const norvo::NorvoConfigValue& value, Read read) {
    try {
        (void)read(value);
    } catch (const norvo::ConfigValueFormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture log;
    const norvo::OverrideSet set = norvo::OverrideSet::Parse(text);
    const auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        FUZZ_CHECK(set.Empty(), "a text that is no object gave entries");
        FUZZ_CHECK(log.Count("[AB Testing Manager] Could not parse the override set: ") == 1,
                   "a refused set was not logged once");
        return 0;
    }
    FUZZ_CHECK(log.Lines().empty(), "an object was refused");
    FUZZ_CHECK(set.Entries().size() == parsed->size(), "entries and members differ in number");
    std::size_t i = 0;
    for (const auto& [key, value] : parsed->items()) {
        const auto& [entryKey, entry] = set.Entries()[i++];
        FUZZ_CHECK(entryKey == key && entry.StringValue() == Expected(value),
                   "entry " + key + " holds the wrong text");
        FUZZ_CHECK(set.Find(key) != nullptr, "entry " + key + " cannot be found");
        Reads(entry, [](const norvo::NorvoConfigValue& v) { return v.BooleanValue(); });
        Reads(entry, [](const norvo::NorvoConfigValue& v) { return v.LongValue(); });
        Reads(entry, [](const norvo::NorvoConfigValue& v) { return v.DoubleValue(); });
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}
