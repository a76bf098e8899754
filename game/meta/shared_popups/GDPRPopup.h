#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "framework/core/AccountData.h"
#include "framework/core/GameData.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Toggle;
}

namespace quendle {

// The privacy notice: closing it records the acceptance in the profile; its links open the
// terms and the privacy policy.
class GDPRPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "GDPRPopup";

    void OnCloseButtonClicked();
    void OnTermsOfServiceclicked();
    void OnPrivacyPolicyClicked();
};

// The data-collection switch: shows and writes the framework's stored collectData flag.
class GDPRPopupUI final : public engine::Component {
public:
    engine::ObjectRef<engine::Toggle> dataCollectionToggle;
    // The record it works on; the framework host's when not set.
    std::shared_ptr<norvo::GameData<norvo::PublicAccountData>> Account;

    void Start() override;
    void OnToggle(bool on);

private:
    norvo::GameData<norvo::PublicAccountData>* Record();
    void ShowStored();
};

}  // namespace quendle
