// The phone stand-in's pending-notifications file, as a later run finds it in the data folder.
// A file that reads gives exactly what it holds, writes back to a text that reads the same, and
// keeps its ids growing; one that does not is set aside whole and the phone starts empty. Either
// way the phone then shows what is due without overflow and writes a file that reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "device/notifications/LocalNotifications.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/time/DeviceClock.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

using device::LocalNotifications;
using device::PendingNotifications;

fuzz::ScratchFolder& Folder() {
    static fuzz::ScratchFolder folder("pending_notifications");
    return folder;
}

void Clear() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder().Path() / "device", ignored);
}

PendingNotifications Saved() {
    const auto text = engine::Files::ReadAllText(LocalNotifications::PendingFile());
    FUZZ_CHECK(text, "the phone wrote no file");
    auto read = PendingNotifications::Read(*text);
    FUZZ_CHECK(read, "the phone wrote a file it cannot read: " + read.Error());
    return *read;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(Folder().Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Clear();
    const auto path = LocalNotifications::PendingFile();
    FUZZ_CHECK(engine::Files::WriteAllText(path, text), "the input could not be stored");
    const auto expected = PendingNotifications::Read(text);

    engine::ManualDeviceClock clock{{1798327800000}, std::chrono::hours(2)};
    const engine::ScopedDeviceClock scoped(clock);
    LocalNotifications phone;
    int nextId = 1;
    if (expected) {
        FUZZ_CHECK(phone.Pending() == expected->pending && phone.Channels() == expected->channels,
                   "the phone holds other than the file");
        FUZZ_CHECK(engine::Files::ReadAllText(path).Value() == text, "a file that reads was changed");
        const auto again = PendingNotifications::Read(expected->ToText());
        FUZZ_CHECK(again && *again == *expected, "what was read does not write back the same");
        nextId = expected->nextId;
    } else {
        FUZZ_CHECK(phone.Pending().empty() && phone.Channels().empty(), "an unreadable file left something");
        auto aside = path;
        aside += ".unreadable";
        FUZZ_CHECK(engine::Files::ReadAllText(aside).Value() == text,
                   "the unreadable file was not set aside whole");
    }

    phone.ShowDue();
    for (const auto& pending : phone.Pending()) {
        FUZZ_CHECK(pending.fireAtLocalMs > clock.LocalNowMilliseconds().value,
                   "a due notification was not shown");
    }
    device::LocalNotification next;
    next.fireTime = clock.LocalNowMilliseconds();
    next.repeatInterval = std::chrono::seconds(std::numeric_limits<std::int64_t>::max());
    const auto id = phone.Schedule("channel_id", next);
    if (nextId == std::numeric_limits<int>::max()) {
        FUZZ_CHECK(!id, "an id past the last was given");
    } else {
        FUZZ_CHECK(id == nextId, "the ids did not keep growing");
        FUZZ_CHECK(Saved().nextId == nextId + 1, "the next id was not kept");
    }
    phone.CancelAll();
    FUZZ_CHECK(Saved().pending.empty(), "a cancel-all left something pending");
    return 0;
}
