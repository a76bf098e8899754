#pragma once

#include <string>

#include "engine/core/Component.h"

namespace quendle {

// Opens an address with the platform.
class URLOpener final : public engine::Component {
public:
    void OpenURL(const std::string& url);
};

// A button's popup link of scene data; opening is left to the screens, so OpenPopup does nothing.
class UIPopupOpener final : public engine::Component {
public:
    std::string popupName;

    void OpenPopup() {}
};

}  // namespace quendle
