/*
 * Carries sign-in, graph queries, app requests and app events to the social SDK, which each call
 * looks up afresh. A sign-in runs in three stages: the SDK's login, OnSdkSignin reading the token
 * it left, and the backend's answer, whose success sets the profile's linked flag. Start has to
 * run first, since a sign-in without the network controller fails and a logout without the others
 * clears only the SDK's session. Sign-in callbacks hold this component by a reference they test,
 * so an answer that comes after its destruction is dropped.
 */
#include "game/glue/SdkFacebookController.h"

#include <utility>

#include "device/social/SocialSdk.h"
#include "engine/runtime/Engine.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/StepServices.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/UserController.h"
#include "game/social/FriendsController.h"

namespace quendle {

SdkFacebookController::SdkFacebookController() : _logger(velto::VeltoLogLevels::Log, "FacebookController") {}

void SdkFacebookController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _networkController = locator->NetworkController;
        _friendsController = locator->FriendsController;
    }
}

// A SocialSdk set on this component wins over the framework's. The way to the framework's is
// tested link by link, because the manager or its services may be absent. The pointer is borrowed
// from its owner, so fetch it again in each method instead of keeping it.
device::SocialSdk* SdkFacebookController::Sdk() const {
    if (SocialSdk) {
        return SocialSdk.get();
    }
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    const norvo::StepServices* services = host != nullptr ? host->Services() : nullptr;
    return services != nullptr ? services->socialSdk.get() : nullptr;
}

bool SdkFacebookController::IsSdkLoggedIn() const {
    const device::SocialSdk* sdk = Sdk();
    return sdk != nullptr && sdk->IsLoggedIn();
}

// With an SDK session but no flag, as between the login and the backend's answer on a first link,
// this is false while IsSdkLoggedIn is true.
bool SdkFacebookController::IsLoggedIn() const {
    const UserController* user = _userController.Get();
    return IsSdkLoggedIn() && user != nullptr && user->GetIsFbLoggedIn();
}

void SdkFacebookController::SigninToFacebook(SigninCallback callback) {
    _logger.Log("Fb login start");
    device::SocialSdk* sdk = Sdk();
    if (sdk == nullptr) {
        // No SDK in this run: the sign-in fails as a refused one does, on a later frame.
        engine::Engine::Current()->MainThread().Post(
            [self = engine::ObjectRef<SdkFacebookController>(this), done = std::move(callback)] {
                if (SdkFacebookController* controller = self.Get()) {
                    // OnSdkSignin looks for the SDK again, gets no token and takes its failure
                    // path, so this case shares the log line and the answer of a refused login.
                    controller->OnSdkSignin(done);
                }
            });
        return;
    }
    // The login result is left unnamed because granted, refused and cancelled logins take the same
    // path; OnSdkSignin tells them apart by the SDK's session and token.
    sdk->LogInWithReadPermissions({PublicProfilePermission, UserFriendsPermission},
                                  [self = engine::ObjectRef<SdkFacebookController>(this),
                                   done = std::move(callback)](const device::SocialLoginResult&) {
                                      if (SdkFacebookController* controller = self.Get()) {
                                          controller->OnSdkSignin(done);
                                      }
                                  });
}

void SdkFacebookController::OnSdkSignin(SigninCallback callback) {
    // Holds the callback by reference, so it may run only before the callback is moved into the
    // backend request below.
    const auto fail = [&callback] {
        if (callback) {
            callback(false, std::nullopt);
        }
    };
    // Whatever the SDK answered, only a signed-in user goes on.
    device::SocialSdk* sdk = Sdk();
    const std::optional<device::SocialAccessToken> token =
        sdk != nullptr && sdk->IsLoggedIn() ? sdk->CurrentAccessToken() : std::nullopt;
    NetworkController* network = _networkController.Get();
    // No logout runs on this path, so the profile's flag, its picture and the friends list stay as
    // they were.
    if (!token || network == nullptr) {
        _logger.Log("There is a problem with facebook signin.");
        fail();
        return;
    }
    // Stored before the request goes out, so that a callback run by the backend's answer can
    // already read it through AccessTokenString.
    _accessTokenString = token->tokenString;
    _logger.Log("Fb login success");
    network->FbConnectRequest(token->userId, token->tokenString,
                              [self = engine::ObjectRef<SdkFacebookController>(this),
                               done = std::move(callback)](const FbConnectResponseDTO& answer) {
                                  SdkFacebookController* controller = self.Get();
                                  if (controller == nullptr) {
                                      return;
                                  }
                                  if (!answer.success) {
                                      controller->_logger.Log("Facebook cannot connect to backend!");
                                      // Ends the SDK's session too, or IsSdkLoggedIn would go on
                                      // reporting a sign-in the backend did not accept. It comes
                                      // before done, so the caller already finds the unlinked
                                      // state.
                                      controller->LogoutToFacebook();
                                      if (done) {
                                          done(false, std::nullopt);
                                      }
                                      return;
                                  }
                                  controller->_logger.Log("Facebook connect to backend!");
                                  if (UserController* user = controller->_userController.Get()) {
                                      // Set before done runs, so that IsLoggedIn can already be
                                      // true inside the caller's callback.
                                      user->SetIsFbLoggedIn(true);
                                  }
                                  if (done) {
                                      done(true, answer);
                                  }
                              });
}

// Each part stands alone: a missing SDK or controller skips only its own step. The picture and the
// friends go along with the flag, so nothing of the former link stays on show.
void SdkFacebookController::LogoutToFacebook() {
    _logger.Log("Fb logout!");
    if (device::SocialSdk* sdk = Sdk()) {
        sdk->LogOut();
    }
    if (UserController* user = _userController.Get()) {
        user->SetIsFbLoggedIn(false);
        user->ProfilePicture.reset();
    }
    if (FriendsController* friends = _friendsController.Get()) {
        friends->ClearFriends();
    }
}

// The three graph queries meet here, so a missing SDK is answered in one place. That answer is
// posted to the main thread, which keeps the callback from running inside the caller's own call.
void SdkFacebookController::GraphGet(std::string path, GraphCallback callback) {
    device::SocialSdk* sdk = Sdk();
    if (sdk == nullptr) {
        device::SocialGraphResult missing;
        missing.error = true;
        missing.rawResult = "The social network's SDK is not available";
        engine::Engine::Current()->MainThread().Post([missing, done = std::move(callback)] {
            if (done) {
                done(missing);
            }
        });
        return;
    }
    sdk->GraphGet(std::move(path), std::move(callback));
}

// In the Graph API "me" is the user whose token goes with the request, so this query depends on a
// signed-in session.
void SdkFacebookController::GetFacebookFriends(GraphCallback callback) {
    GraphGet("me/friends", std::move(callback));
}

// The id goes into the path as given: "fb-a" asks for "fb-a/picture?height=100".
void SdkFacebookController::GetProfilePictureUrl(const std::string& socialId, GraphCallback callback) {
    GraphGet(socialId + "/picture?height=100", std::move(callback));
}

void SdkFacebookController::GetMyProfilePictureUrl(GraphCallback callback) {
    GraphGet("me/picture?height=100", std::move(callback));
}

void SdkFacebookController::AppRequest(const std::string& message, AppRequestCallback callback) {
    if (device::SocialSdk* sdk = Sdk()) {
        sdk->AppRequest(message, std::move(callback));
        return;
    }
    device::SocialAppRequestResult missing;
    // Here error is a text, where the graph result has a flag, so one message fills both fields.
    missing.error = "The social network's SDK is not available";
    missing.rawResult = missing.error;
    engine::Engine::Current()->MainThread().Post([missing, done = std::move(callback)] {
        if (done) {
            done(missing);
        }
    });
}

// Nothing is queued: an event raised too early is lost and not sent later. An absent valueToSum is
// passed on as absent, not as 0.
void SdkFacebookController::SendWhenStarted(const std::string& name, std::optional<float> valueToSum,
                                            const EventParameters& parameters) {
    device::SocialSdk* sdk = Sdk();
    if (sdk != nullptr && sdk->IsInitialized()) {
        sdk->LogAppEvent(name, valueToSum, parameters);
    }
}

void SdkFacebookController::CustomEvent(const std::string& name, const EventParameters& parameters) {
    SendWhenStarted(name, std::nullopt, parameters);
}

void SdkFacebookController::CustomEvent(const std::string& name, const EventParameters& parameters,
                                        float valueToSum) {
    SendWhenStarted(name, valueToSum, parameters);
}

// The retention events go out under standard event names: day 1 as an add to cart, day 3 as an add
// to wishlist, day 7 as a completed registration. Reports have to be read with this mapping in
// mind.
void SdkFacebookController::LogDay1RetentionEvent() {
    SendWhenStarted("fb_mobile_add_to_cart", std::nullopt, {});
}

void SdkFacebookController::LogDay3RetentionEvent() {
    SendWhenStarted("fb_mobile_add_to_wishlist", std::nullopt, {});
}

void SdkFacebookController::LogDay7RetentionEvent() {
    SendWhenStarted("fb_mobile_complete_registration", std::nullopt, {});
}

void SdkFacebookController::LogCompletedTutorialEvent(const std::string& contentId, bool success) {
    if (device::SocialSdk* sdk = Sdk()) {
        sdk->LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                         {{"fb_content_id", contentId}, {"fb_success", success ? "1" : "0"}});
    }
}

// The currency is passed twice, as the purchase's own and as a parameter. Numbers become text: 3
// items of a subscription flagged 1 give "3" and "1".
void SdkFacebookController::LogPurchasedEvent(int numItems, const std::string& contentType,
                                              const std::string& contentId, const std::string& currency,
                                              float price, int isSubscriptionProduct) {
    if (device::SocialSdk* sdk = Sdk()) {
        sdk->LogPurchase(price, currency,
                         {{"fb_num_items", std::to_string(numItems)},
                          {"fb_content_type", contentType},
                          {"fb_content_id", contentId},
                          {"fb_currency", currency},
                          {"isSubscriptionProduct", std::to_string(isSubscriptionProduct)}});
    }
}

}  // namespace quendle
