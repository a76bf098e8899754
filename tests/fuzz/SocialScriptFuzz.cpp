// The social SDK stand-in's section "SocialSdk" of the settings file, which scripts the start,
// the sign-in, the graph's friends and pictures and the app requests of a headless run. A member
// the loader refuses changes nothing of the record; a record that loads starts an SDK that
// answers each call at most once, hands out pictures within the size limit whose bytes match
// their size, and whose record of calls holds no access token, user id or friend id.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/social/LocalSocialSdk.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"
#include "tests/fuzz/SettingsSection.h"

namespace {

using device::SocialSdkSettings;

engine::Engine& Engine() {
    static engine::EngineOptions options = [] {
        engine::EngineOptions made;
        made.frameTime = std::chrono::milliseconds(100);
        return made;
    }();
    static engine::Engine engine(options);
    return engine;
}

// Long scripted delays are not waited out here.
void Shorten(device::StandInAnswers& answers) {
    answers.delaySeconds = answers.delaySeconds > 1.0 ? 1.0 : answers.delaySeconds;
}

// The record's own words, stamps and counters hold some short texts anyway: such an id or token
// is not looked for.
bool CouldHoldByChance(const std::string& secret) {
    static constexpr std::string_view Words =
        "LogInWithReadPermissions LogInCompleted InitCompleted GraphGet GraphAnswered AppRequestCompleted "
        "LogOut wasLoggedIn permissions public_profile user_friends fails cancelled error loggedIn "
        "accessTokenGiven userIdGiven node edge friends picture?height=100 message Come and Race with me! "
        "initialized service social_sdk time call true false";
    const bool digits = secret.find_first_not_of("0123456789") == std::string::npos;
    return secret.size() < 6 || (digits && secret.size() < 14) ||
           Words.find(secret) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::ScratchFolder folder("social_script");
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(folder.Path());
    (void)Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = fuzz::ReadSettingsSection<SocialSdkSettings>(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return 0;
    }
    SocialSdkSettings& settings = *read;
    for (device::StandInAnswers* answers :
         {&settings.init, &settings.login, &settings.graph, &settings.appRequest}) {
        Shorten(*answers);
    }
    std::error_code ignored;
    std::filesystem::remove_all(engine::Files::DataFolder() / "device", ignored);
    int inits = 0;
    int logins = 0;
    int graphs = 0;
    int requests = 0;
    {
        device::LocalSocialSdk sdk(settings);
        sdk.Init([&] { ++inits; });
        Engine().StepFrames(12);
        FUZZ_CHECK(inits <= 1, "the start answered twice");
        sdk.LogInWithReadPermissions({"public_profile", "user_friends"},
                                     [&](const device::SocialLoginResult&) { ++logins; });
        Engine().StepFrames(12);
        FUZZ_CHECK(logins <= 1, "a sign-in answered twice");
        const std::string firstFriend = settings.friendIds.empty() ? "me" : settings.friendIds.front();
        for (const std::string& path : {std::string("me/friends"), std::string("me/picture?height=100"),
                                        firstFriend + "/picture?height=100"}) {
            sdk.GraphGet(path, [&](const device::SocialGraphResult& result) {
                ++graphs;
                if (const auto& picture = result.texture) {
                    FUZZ_CHECK(!result.error, "an error carried a picture");
                    FUZZ_CHECK(picture->width >= 1 && picture->width <= SocialSdkSettings::MaxPictureSize &&
                                   picture->height == picture->width,
                               "a picture outside the size limit");
                    const std::size_t row = (static_cast<std::size_t>(picture->width) * 3 + 3) / 4 * 4;
                    FUZZ_CHECK(
                        picture->encoded.size() == 54 + row * static_cast<std::size_t>(picture->height),
                        "a picture's bytes do not match its size");
                }
            });
        }
        sdk.AppRequest("Come and Race with me!", [&](const device::SocialAppRequestResult&) { ++requests; });
        Engine().StepFrames(12);
        FUZZ_CHECK(graphs <= 3 && requests <= 1, "a graph request or an app request answered twice");
    }
    const auto record =
        engine::Files::ReadAllText(engine::Files::DataFolder() / "device" / "social_sdk.jsonl");
    std::vector<std::string> secrets = settings.friendIds;
    secrets.push_back(settings.accessToken);
    secrets.push_back(settings.userId);
    for (const std::string& secret : secrets) {
        if (!record || CouldHoldByChance(secret)) {
            continue;
        }
        FUZZ_CHECK(record->find(secret) == std::string::npos, "the record holds a token or an id");
    }
    return 0;
}
