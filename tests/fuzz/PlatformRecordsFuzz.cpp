// The platform layer's stored records ("norvo_platform_" + the record's name): the input is the
// text found under each of the three keys. A text that reads is a record whose saved form reads
// back to the same saved form; any other text reads as no record, with its error line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/platform/NorvoPlatformRecords.h"
#include "framework/platform/StorableData.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

template <class T>
void Check(engine::Preferences& store, std::string_view text) {
    norvo::StorableData<T> stored;
    store.SetString(stored.StorageKey(), text);
    stored.Load();
    if (!stored.Data()) {
        return;
    }
    const std::string saved = engine::RecordJson::ToText(*stored.Data());
    stored.Save();
    FUZZ_CHECK(store.GetString(stored.StorageKey()) == saved, "the saved text is not the record's");
    norvo::StorableData<T> again;
    again.Load();
    FUZZ_CHECK(again.Data().has_value(), "a saved record does not read back: " + saved);
    FUZZ_CHECK(engine::RecordJson::ToText(*again.Data()) == saved,
               "the record changed on its way back: " + saved);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Preferences store;
    engine::Preferences::SetCurrent(&store);
    Check<norvo::UserLoginData>(store, text);
    Check<norvo::UserConsentData>(store, text);
    Check<norvo::NorvoEventLookup>(store, text);
    engine::Preferences::SetCurrent(nullptr);
    return 0;
}
