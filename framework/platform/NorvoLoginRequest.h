#pragma once

#include <cstdint>
#include <string>

#include "framework/platform/NorvoPlatformRecords.h"
#include "platform_clients/norvo/LoginRequest.h"

namespace norvo {

// What a publisher login carries besides the device's own facts.
struct LoginFacts {
    std::string apiKey;
    UserLoginData login;
    UserConsentData consent;
    // "" when the platform gave none.
    std::string advertisingId;
    std::string sdkVersion;
    std::int32_t buildNumber = 0;
    std::int64_t installTime = 0;
};

// The login request: the key, the stored credentials that are not empty, and the session
// properties with the consent, the build and the device's facts (DevicePlatform, DeviceIdentity);
// the advertising and device identifiers only when there are any. The OS is always Android's.
HadrelClient::LoginRequest BuildLoginRequest(const LoginFacts& facts);

}  // namespace norvo
