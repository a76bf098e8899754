#include "framework/platform/NorvoLoginRequest.h"

#include <utility>

#include "device/platform_info/AppFacts.h"
#include "device/platform_info/DeviceIdentity.h"
#include "device/platform_info/DevicePlatform.h"
#include "platform_clients/norvo/HadrelService.h"

namespace norvo {
namespace {

void SetUnlessEmpty(platform_clients::Presence<std::string>& field, const std::string& value) {
    if (!value.empty()) {
        field = value;
    }
}

}  // namespace

HadrelClient::LoginRequest BuildLoginRequest(const LoginFacts& facts) {
    HadrelClient::LoginRequest request;
    request.apiKey = facts.apiKey;
    SetUnlessEmpty(request.authToken, facts.login._authToken);
    SetUnlessEmpty(request.norvoUserID, facts.login._norvoUserId);
    SetUnlessEmpty(request.deviceToken, facts.login._deviceToken);

    const device::DevicePlatform& device = device::DevicePlatform::Current();
    HadrelClient::SessionProperties properties;
    SetUnlessEmpty(properties.idfa, facts.advertisingId);
    SetUnlessEmpty(properties.idfv, device::DeviceIdentity::DeviceUniqueIdentifier());
    properties.appVersion = device::ApplicationVersion();
    properties.build = facts.buildNumber;
    properties.sdkVersion = facts.sdkVersion;
    properties.adConsent = facts.consent._adConsent;
    properties.analyticsConsent = facts.consent._analyticsConsent;
    properties.bundleID = device.applicationIdentifier;
    properties.osVersion = device::DeviceIdentity::OperatingSystem();
    properties.deviceModel = device::DeviceModel();
    properties.installTime = facts.installTime;
    properties.os = static_cast<std::int32_t>(HadrelClient::OS::Android);
    request.properties = std::move(properties);
    return request;
}

}  // namespace norvo
