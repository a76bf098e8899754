#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace norvo {

// The credentials the last successful publisher login returned; the next login sends them back.
// "" where none was given.
struct UserLoginData {
    static constexpr std::string_view RecordName = "UserLoginData";

    std::string _authToken;
    std::string _norvoUserId;
    std::string _deviceToken;

    QUENDLE_JSON_FIELDS(UserLoginData, _authToken, _norvoUserId, _deviceToken)
};

// The player's consent as the consent module and the platform login read it.
struct UserConsentData {
    static constexpr std::string_view RecordName = "UserConsentData";

    bool _adConsent = false;
    bool _analyticsConsent = false;
    // The player has answered the consent pages.
    bool _consentApplicabilityCollected = false;
    bool _consentApplicabilityResponseReceived = false;
    // The player accepted the framework's consent pop-up.
    bool _ATTPermittedForNorvo = false;
    // The other platform's tracking prompt; nothing on this one sets them.
    bool _ATTPermittedForIOS = false;
    bool _nativeATTPopUpResponded = false;
    std::int32_t _ATTStatus = -1;

    QUENDLE_JSON_FIELDS(UserConsentData, _adConsent, _analyticsConsent, _consentApplicabilityCollected,
                        _consentApplicabilityResponseReceived, _ATTPermittedForNorvo, _ATTPermittedForIOS,
                        _nativeATTPopUpResponded, _ATTStatus)
};

// The replay ids of the pending analytics events, each followed by a comma.
struct NorvoEventLookup {
    static constexpr std::string_view RecordName = "NorvoEventLookup";

    std::string _eventLookup;

    QUENDLE_JSON_FIELDS(NorvoEventLookup, _eventLookup)
};

}  // namespace norvo
