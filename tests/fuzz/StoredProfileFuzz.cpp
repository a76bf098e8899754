// The stored profile's load in its plain form: the preferences' text with its hash, and the
// mirror file. The first byte says what is stored (bit 0: the text, bit 1: a hash, bit 2: the
// hash the text really has instead of the input's, bit 3: a mirror file); then the text, the
// hash and the mirror's text, cut at NUL bytes. Whatever is stored, the load announces one
// profile, changes nothing stored, gives a profile that was stored (or a new one), and that
// profile saves back to what loads as the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ProfileRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ProfileRun::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quendle::UserController;
    fuzz::FuzzInput input(data, size);
    const std::uint8_t stored = input.Byte();
    const auto texts = input.Texts(3);
    const std::string text(texts[0]);
    const std::string hash = (stored & 4) != 0 ? UserController::ProfileHash(text) : std::string(texts[1]);
    const std::string mirror(texts[2]);

    fuzz::ProfileRun& run = fuzz::ProfileRun::Get();
    [&] {
        run.Clear();
        std::vector<quendle::User> candidates;
        if ((stored & 1) != 0) {
            run.Store().SetString(UserController::CurrentUserKey, text);
            if ((stored & 2) != 0) {
                run.Store().SetString(UserController::CurrentUserHashKey, hash);
                if (hash == UserController::ProfileHash(text)) {
                    if (auto user = fuzz::ProfileRun::Read(text)) {
                        candidates.push_back(std::move(*user));
                    }
                }
            } else if (auto user = fuzz::ProfileRun::ReadOlder(text)) {
                // Without a hash the text is taken for the older stored form.
                candidates.push_back(std::move(*user));
            }
        }
        if ((stored & 8) != 0) {
            run.WriteMirror(mirror);
            if (auto user = fuzz::ProfileRun::Read(mirror)) {
                candidates.push_back(std::move(*user));
            }
        }
        run.LoadAndCheck();
        run.CheckLoadedIsOneOf(candidates);
        run.CheckSaveLoadsBack();
    }();
    return 0;
}
