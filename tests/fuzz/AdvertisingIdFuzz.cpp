// The advertising identifier's stored file: the input is the file's text in the data folder when
// the stand-in is asked. Every request is answered once with an identifier and tracking enabled:
// the stored one when the file holds one (StoredAdvertisingId), else a new one that replaces the
// file; either way the file then holds the answer, and the next run answers the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/advertising_id/StoredAdvertisingId.h"
#include "engine/crypto/Uuid.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

constexpr int FrameLimit = 10;

struct Run {
    fuzz::ScratchFolder folder{"advertising-id"};
    engine::Engine engine;
};

Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        engine::Files::SetDataFolder(made->folder.Path());
        return made;
    }();
    return *run;
}

struct Answer {
    int count = 0;
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

Answer Ask(Run& run) {
    Answer answer;
    device::LocalAdvertisingIdentifier service;
    service.Request([&](const std::string& id, bool tracking, const std::string& error) {
        ++answer.count;
        answer.id = id;
        answer.trackingEnabled = tracking;
        answer.error = error;
    });
    FUZZ_CHECK(answer.count == 0, "answered inside the call");
    for (int frame = 0; frame < FrameLimit && answer.count == 0; ++frame) {
        run.engine.Step();
    }
    run.engine.Step();
    // The call record grows with every run; a long fuzz run keeps none.
    (void)engine::Files::Delete(service.Record().Path());
    return answer;
}

std::string Stored(const Run& run) {
    const auto text = engine::Files::ReadAllText(run.folder.Path() / device::StoredAdvertisingId::FileName);
    return text ? *text : std::string("(unreadable)");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Run& run = TheRun();
    FUZZ_CHECK(engine::Files::WriteAllText(run.folder.Path() / device::StoredAdvertisingId::FileName, text),
               "the scratch file cannot be written");
    const std::optional<std::string> read = device::StoredAdvertisingId::Read(text);
    if (read) {
        FUZZ_CHECK(engine::Uuid::IsText(*read) && text.starts_with(*read) &&
                       text.substr(read->size()).find_first_not_of(" \t\r\n") == std::string_view::npos,
                   "read an identifier the text does not hold: " + *read);
    }

    const Answer first = Ask(run);
    FUZZ_CHECK(first.count == 1, std::to_string(first.count) + " answers for one request");
    FUZZ_CHECK(first.error.empty() && first.trackingEnabled, "the request failed: " + first.error);
    FUZZ_CHECK(engine::Uuid::IsText(first.id), "an answer that is no identifier: " + first.id);
    FUZZ_CHECK(!read || first.id == *read, "the stored identifier was not the answer");
    FUZZ_CHECK(device::StoredAdvertisingId::Read(Stored(run)) == first.id,
               "the file does not hold the answer");

    const Answer next = Ask(run);
    FUZZ_CHECK(next.count == 1 && next.id == first.id, "the next run answered another identifier");
    return 0;
}
