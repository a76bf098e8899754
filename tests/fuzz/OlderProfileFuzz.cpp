// The stored profile's older, encrypted form (a "current_user" without a hash), and the stored
// settings in the same form. The first byte says what is stored (bit 0: the input's text
// encrypted as the older form, else the text as it stands; bit 1: a mirror file); then the text
// and the mirror's text, cut at a NUL byte. The older form decrypts to the text it was made
// from; the load announces one profile, changes nothing stored and gives a profile that was
// stored (or a new one), which saves back to what loads as the same record. The settings read
// the same stored text, and anything unreadable leaves them at their defaults.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/RecordJson.h"
#include "game/meta/profile/EncryptionHelper.h"
#include "game/records/GameSettings.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/OlderForm.h"
#include "tests/fuzz/ProfileRun.h"

namespace {

const fuzz::OlderForm& Form() {
    static const fuzz::OlderForm form(fuzz::ProfileRun::SavePassword, fuzz::ProfileRun::SaveSalt);
    return form;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ProfileRun::Get();
    Form();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quendle::UserController;
    fuzz::FuzzInput input(data, size);
    const std::uint8_t stored = input.Byte();
    const auto texts = input.Texts(2);
    std::string text(texts[0]);
    bool encrypted = false;
    if ((stored & 1) != 0) {
        if (auto older = Form().Encrypt(text)) {
            std::swap(text, *older);
            encrypted = true;
        }
    }
    const auto plain =
        quendle::EncryptionHelper::Decrypt(text, fuzz::ProfileRun::SavePassword, fuzz::ProfileRun::SaveSalt);
    if (encrypted) {
        FUZZ_CHECK(plain && plain.Value() == texts[0], "the older form does not decrypt to its text");
    }
    const std::string mirror(texts[1]);

    fuzz::ProfileRun& run = fuzz::ProfileRun::Get();
    [&] {
        run.Clear();
        run.Store().SetString(UserController::CurrentUserKey, text);
        run.Store().SetString(quendle::SettingsController::SettingsKey, text);
        std::vector<quendle::User> candidates;
        if (plain) {
            if (auto user = fuzz::ProfileRun::Read(plain.Value())) {
                candidates.push_back(std::move(*user));
            }
        }
        if ((stored & 2) != 0) {
            run.WriteMirror(mirror);
            if (auto user = fuzz::ProfileRun::Read(mirror)) {
                candidates.push_back(std::move(*user));
            }
        }
        run.LoadAndCheck();
        run.CheckLoadedIsOneOf(candidates);

        quendle::GameSettings expected;
        if (plain) {
            if (auto parsed = engine::RecordJson::FromText<quendle::GameSettings>(plain.Value())) {
                expected = *parsed;
            }
        }
        run.Settings().GetSettingsFromLocalData();
        FUZZ_CHECK(run.Settings().IsAudioMuted() == expected.IsAudioMuted,
                   "the stored settings read as another value");

        run.CheckSaveLoadsBack();
    }();
    return 0;
}
