// The device credential file the anonymous sign-in keeps in the data folder: the input is the
// file as a start finds it. A sign-in answers once, later; afterwards the file holds the input
// when it is a credential (visible ASCII, at most the size cap) and otherwise a new credential
// (64 hex digits) in its place.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "device/auth/LocalAnonymousAuth.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/QueuePump.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

struct Run {
    engine::MainThreadQueue queue;
    // Without a service address each sign-in fails, after the credential is taken or made.
    device::LocalAnonymousAuth auth{queue, "", ""};
};

Run& TheRun() {
    static Run* run = [] {
        static fuzz::ScratchFolder folder("device-credential");
        engine::Files::SetDataFolder(folder.Path());
        return new Run;
    }();
    return *run;
}

bool IsCredential(std::string_view text) {
    if (text.empty() || text.size() > device::LocalAnonymousAuth::MaxCredentialBytes) {
        return false;
    }
    for (const char c : text) {
        if (c <= ' ' || c > '~') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run& run = TheRun();
    const std::string_view stored(reinterpret_cast<const char*>(data), size);
    const auto file = engine::Files::DataFolder() / device::LocalAnonymousAuth::CredentialFileName;
    FUZZ_CHECK(engine::Files::WriteAllText(file, stored), "the input could not be written");

    int answers = 0;
    run.auth.SignInAnonymously(
        [&](device::AuthOutcome, const device::AuthAccount&, const std::string&) { ++answers; });
    FUZZ_CHECK(answers == 0, "answered inside the call");
    FUZZ_CHECK(fuzz::PumpAnswers(run.queue, answers, std::chrono::seconds(10)) == 1,
               std::to_string(answers) + " answers for one sign-in");

    const auto now = engine::Files::ReadAllText(file);
    FUZZ_CHECK(static_cast<bool>(now), "no credential file after a sign-in");
    if (IsCredential(stored)) {
        FUZZ_CHECK(*now == stored, "a stored credential was replaced");
    } else {
        FUZZ_CHECK(now->size() == 64 && now->find_first_not_of("0123456789abcdef") == std::string::npos,
                   "the file is no new credential: " + now->substr(0, 80));
    }
    return 0;
}
