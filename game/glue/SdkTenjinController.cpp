/*
 * Connects the game to the install-attribution service and turns a deferred deep link's ad network
 * into the profile's install source. Start and each return to the foreground run Connect, which
 * fetches the service's instance anew; GetDeeplink works on that instance and does nothing while
 * it is null. The answer arrives in OnDeferredDeeplink, which writes the profile and lets the next
 * request through.
 */
#include "game/glue/SdkTenjinController.h"

#include "engine/settings/Settings.h"
#include "game/core/ControllerManager.h"
#include "game/glue/TenjinAttributionDTO.h"
#include "game/glue/TenjinSettings.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void SdkTenjinController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
    _getDeepLinkInProgress = false;
    Connect();
}

void SdkTenjinController::OnApplicationPause(bool paused) {
    if (!paused) {
        Connect();
    }
}

void SdkTenjinController::Connect() {
    device::InstallAttribution* service = device::InstallAttribution::Current();
    // The pointer is borrowed and replaced on each connect, so when the service gives no instance
    // an earlier one is not kept.
    _tenjinInstance = service != nullptr
                          ? service->GetInstance(engine::Settings::Current<TenjinSettings>().apiKey)
                          : nullptr;
    if (_tenjinInstance == nullptr) {
        _logController.Log(velto::VeltoLogLevels::Warning,
                           "the attribution service has no instance for the key");
        return;
    }
    // Opting in comes first, so the connection is made with the opt-in already given.
    _tenjinInstance->OptIn();
    if (_deepLinkUriOtherService.empty()) {
        _tenjinInstance->Connect();
    } else {
        _tenjinInstance->Connect(_deepLinkUriOtherService);
    }
    _logController.Log(velto::VeltoLogLevels::Warning, "the attribution service is initialised");
}

void SdkTenjinController::GetDeeplink() {
    if (_tenjinInstance == nullptr || _getDeepLinkInProgress) {
        return;
    }
    _getDeepLinkInProgress = true;
    const UserController* user = _userController.Get();
    if (user == nullptr) {
        return;
    }
    // A name that does not parse counts as None, so only a recognised source ends the call here.
    const TrackerTypes source = TrackerTypesFromName(user->GetTrackerType()).value_or(TrackerTypes::None);
    if (source != TrackerTypes::None) {
        return;
    }
    _tenjinInstance->GetDeeplink(
        [self = engine::ObjectRef<SdkTenjinController>(this)](const device::DeferredDeeplinkData& data) {
            if (SdkTenjinController* controller = self.Get()) {
                controller->OnDeferredDeeplink(data);
            }
        });
}

// "google" gives Google, while "Google" or a network outside the table falls through to Organic.
TrackerTypes SdkTenjinController::InstallSource(const TenjinAttributionDTO& attribution) {
    for (const auto& [type, channel] : ChannelIds) {
        if (channel == attribution.ad_network) {
            return type;
        }
    }
    return TrackerTypes::Organic;
}

void SdkTenjinController::OnDeferredDeeplink(const device::DeferredDeeplinkData& data) {
    const TenjinAttributionDTO attribution = TenjinAttributionDTO::From(data);
    if (UserController* user = _userController.Get()) {
        user->SetTrackerType(std::string(ToString(InstallSource(attribution))));
    }
    _getDeepLinkInProgress = false;
}

}  // namespace quendle
