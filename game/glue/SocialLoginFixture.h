#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/social/LocalSocialSdk.h"
#include "engine/log/LogCapture.h"
#include "game/glue/SdkFacebookController.h"
#include "game/social/FacebookAlertContent.h"
#include "game/social/FriendsController.h"
#include "game/social/SocialScreensFixture.h"
#include "plugins/VeltoLogController.h"

namespace quendle::testing {

constexpr const char* AccessToken = "EAAB-access-token-7Qz";
constexpr const char* OtherPassword = "pw-of-the-other-9Kx";

inline std::string Connect(bool success, const std::string& userId, const std::string& password = "",
                           const std::string& nickname = "", int trophy = 0) {
    return R"({"salt":"41","serverReturnCode":0,"serverTimestamp":1000,"success":)" +
           std::string(success ? "true" : "false") + R"(,"userId":")" + userId + R"(","password":")" +
           password + R"(","nickname":")" + nickname + R"(","trophy":)" + std::to_string(trophy) + "}";
}

// The profile's controllers against the loopback backend, the social SDK stand-in (started,
// signing in "fb-me" with the access token) and the working social controller, with the
// studio logger on so that every line the flow can write is written.
class SocialLoginFixture : public SocialScreensFixture {
protected:
    SocialLoginFixture() {
        velto::VeltoLogController::IsLoggingEnabled = true;
        engine::GameObject& root = user->GetGameObject();
        facebook = &root.AddComponent<SdkFacebookController>();
        locator->FacebookController = *facebook;
        friends = &root.AddComponent<FriendsController>();
        locator->FriendsController = *friends;
        UseSdk({"fb-a"});
        FacebookAlertContent::Register(*popups);
        engine.Step();
        engine.Step();
    }
    ~SocialLoginFixture() override {
        // The client's open connection would hold the server's stop for its idle time-out;
        // after an account switch the controllers have gone already.
        if (ControllerManager::Instance() != nullptr) {
            DestroyControllers();
        }
    }

    struct Outcome {
        bool success = false;
        std::optional<FbConnectResponseDTO> answer;
    };

    std::optional<Outcome> SignIn() {
        std::optional<Outcome> outcome;
        facebook->SigninToFacebook([&](bool success, const std::optional<FbConnectResponseDTO>& answer) {
            outcome = Outcome{success, answer};
        });
        StepUntil([&] { return outcome.has_value(); });
        return outcome;
    }

    // A started SDK that signs in "fb-me", whose friends who play have these ids.
    void UseSdk(std::vector<std::string> friendIds) {
        device::SocialSdkSettings settings;
        settings.userId = "fb-me";
        settings.accessToken = AccessToken;
        settings.friendIds = std::move(friendIds);
        sdk = std::make_shared<device::LocalSocialSdk>(settings);
        sdk->Init({});
        facebook->SocialSdk = sdk;
        engine.StepFrames(2);
    }

    // Signed in and linked to the player's own account.
    void Link() {
        server.Script("/fbConnect", Signed(Connect(true, Me), Me));
        const auto outcome = SignIn();
        ASSERT_TRUE(outcome && outcome->success);
        ASSERT_TRUE(facebook->IsLoggedIn());
    }

    std::vector<std::string> Requests(const std::string& path) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests()) {
            if (request.path == path) {
                bodies.push_back(request.body);
            }
        }
        return bodies;
    }

    engine::LogCapture log;
    std::shared_ptr<device::LocalSocialSdk> sdk;
    SdkFacebookController* facebook = nullptr;
    FriendsController* friends = nullptr;
};

}  // namespace quendle::testing
