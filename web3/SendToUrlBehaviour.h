#pragma once

#include <string>

#include "engine/core/Component.h"

namespace omnara {

// Makes the click of the button on its own object open an address in the system's browser or
// store app: the Android one on Android, the other elsewhere.
class SendToUrlBehaviour final : public engine::Component {
public:
    std::string _urlToSendIOS;
    std::string _urlToSendAndroid;

    void Awake() override;
};

}  // namespace omnara
