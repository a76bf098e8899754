// The linked account's credential file a start finds in the data folder: the input is the file.
// It is taken only when within the size cap and a JSON object with a non-empty user id and
// password, and what is taken is written back as the same credential.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "game/meta/profile/LinkedAccountCredential.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    static fuzz::ScratchFolder folder("linked-account");
    engine::Files::SetDataFolder(folder.Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quendle::LinkedAccountCredential;
    const std::string_view stored(reinterpret_cast<const char*>(data), size);
    const auto file = engine::Files::DataFolder() / LinkedAccountCredential::FileName;
    FUZZ_CHECK(engine::Files::WriteAllText(file, stored), "the input could not be written");

    const auto read = LinkedAccountCredential::Read();
    const auto parsed = LinkedAccountCredential::Parse(stored);
    FUZZ_CHECK(read.has_value() == (parsed.has_value() && size <= LinkedAccountCredential::MaxFileBytes),
               "the read and the parse disagree");
    if (read) {
        FUZZ_CHECK(!read->userId.empty() && !read->password.empty(), "a credential without its parts");
        FUZZ_CHECK(read->Write(), "the credential could not be written back");
        const auto again = LinkedAccountCredential::Read();
        FUZZ_CHECK(again && again->userId == read->userId && again->password == read->password,
                   "the credential did not survive its own write");
    }
    return 0;
}
