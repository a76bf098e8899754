// The preferences database file itself: the input is the bytes of "preferences.db" as the next
// start finds it (a file cut short, damaged or written by something else). The store opens on
// it and runs persistently: a file that reads keeps its rows, one that does not is moved aside
// whole (its bytes unchanged) for a fresh one. Either way a saved change reopens with every value
// the store held.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fuzz::ScratchFolder* folder = new fuzz::ScratchFolder("preferences-file");
    return folder->Path();
}

void Clear(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        fs::remove(entry.path(), ignored);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    Clear(folder);
    const fs::path file = folder / engine::Preferences::kFileName;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(engine::Files::WriteAllText(file, bytes), "the input could not be written");

    engine::JsonValue held;
    {
        engine::Preferences store(file);
        FUZZ_CHECK(store.IsPersistent(), "the store runs from memory on a file it could replace");
        store.SetString("fuzz_marker", "kept");
        held = store.ToJson();
        FUZZ_CHECK(store.Save(), "a change could not be saved");
    }
    const fs::path aside = file.string() + ".corrupt";
    if (fs::exists(aside)) {
        const auto kept = engine::Files::ReadAllText(aside);
        FUZZ_CHECK(kept && *kept == bytes, "the unreadable file was not moved aside whole");
    }
    engine::Preferences reopened(file);
    // Compared as text: a NaN stored in the file is no value equal to itself.
    const std::string before = engine::Json::Dump(held);
    const std::string after = engine::Json::Dump(reopened.ToJson());
    FUZZ_CHECK(after == before, "reopened " + after + " for " + before);
    return 0;
}
