// The level-record reader, as the level scene reaches it: the designer's copy in the preferences
// comes first. A record that reads saves back to a text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/board/LevelRecords.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

constexpr int Level = 7;

engine::Preferences& Store() {
    static engine::Preferences store;
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::Preferences::SetCurrent(&Store());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quendle::LevelRecords;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    [&] {
        const auto record = LevelRecords::Read(text, Level);
        Store().SetString(LevelRecords::PreferenceKey(Level), text);
        const auto played = LevelRecords::LoadForPlay(Level);
        FUZZ_CHECK(played.has_value() == (record.has_value() && LevelRecords::HasBrick(*record)),
                   "LoadForPlay disagrees with Read");
        FUZZ_CHECK(!played || *played == *record, "LoadForPlay read another record than Read");
        if (!record) {
            return;
        }
        const std::string saved = LevelRecords::Write(*record);
        const auto again = LevelRecords::Read(saved, Level);
        FUZZ_CHECK(again.has_value(), "the saved text does not read: " + saved);
        FUZZ_CHECK(*again == *record, "the saved text reads to another record: " + saved);
        FUZZ_CHECK(LevelRecords::Write(*again) == saved, "a second save differs from the first: " + saved);
    }();
    return 0;
}
