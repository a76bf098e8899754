#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "framework/core/ConsentTypes.h"

namespace engine {
class GameObject;
class InputField;
class RectTransform;
class Text;
class Toggle;
class World;
}  // namespace engine

namespace norvo {

// The consent-management pop-up (template "ConsentManagementPopup"): the welcome, details,
// reconsider, settings, data-request and data-deletion pages, one shown at a time. Its toggles
// show and edit the player's two consents; confirming raises the static ConsentApplied, which
// the consent module applies. The forms hand the player's data requests to the publisher.
class ConsentManagementUI final : public engine::Component {
public:
    static constexpr const char* TemplateName = "ConsentManagementPopup";
    enum class PageType {
        Welcome = 0,
        Details = 1,
        Reconsider = 2,
        RequestDataPage = 3,
        DeleteDataPage = 4,
        Settings = 5
    };
    using ConsentAppliedEvent = engine::Event<ConsentChangeReason, bool, bool>;

    // Reason, analytics consent, ad consent.
    static ConsentAppliedEvent& ConsentApplied();
    static inline bool isAnalyticsConsentOn = false;
    static inline bool isAdvertisementConsentOn = false;
    // The page shown when the pop-up becomes active.
    static inline PageType page = PageType::Welcome;
    static inline ConsentChangeReason PopupOpenReason = ConsentChangeReason::Forced;

    // The template with its pages, toggles, labels and forms bound to the handlers. Inactive until shown.
    static ConsentManagementUI& Create(engine::World& world, engine::GameObject* parent = nullptr);
    // Fills a template's root object with the pop-up.
    static ConsentManagementUI& Build(engine::GameObject& root);

    void Awake() override { SetupToggles(); }
    void OnEnable() override;

    void SetupToggles();
    void OpenWelcomePage() { OpenPage(PageType::Welcome); }
    void OpenDetailsPage() { OpenPage(PageType::Details); }
    void OpenReconsiderPage() { OpenPage(PageType::Reconsider); }
    void OpenRequestDataPage() { OpenPage(PageType::RequestDataPage); }
    void OpenDeleteDataPage() { OpenPage(PageType::DeleteDataPage); }
    void OpenSettingsPage() { OpenPage(PageType::Settings); }
    void SetAnalyticsConsent(bool on);
    void SetAdvertisementConsent(bool on);
    void UpdateAcceptButtonText();
    void OnDetailsPageAcceptButtonClicked();
    void OnIamSureButtonClicked();
    void AutoGiveAllConsent();
    void CloseConsentPopup();
    void RequestModifyData();
    void DeleteData();

    // The page objects in PageType order.
    std::array<engine::GameObject*, 6> pages{};
    engine::Text* acceptButtonText = nullptr;
    std::vector<engine::Toggle*> analyticsToggles;
    std::vector<engine::Toggle*> advertisementToggles;
    engine::InputField* requestDataEmail = nullptr;
    engine::InputField* requestDataPhoneNumber = nullptr;
    engine::InputField* requestDataIdentifier = nullptr;
    engine::InputField* deleteDataEmail = nullptr;
    engine::InputField* deleteDataIdentifier = nullptr;

private:
    void OpenPage(PageType shown);
    void Confirm(ConsentChangeReason reason);
};

// A page button of the consent pages: the next activation of the pop-up opens its page.
class ConsentButton final : public engine::Component {
public:
    void OnClick() { ConsentManagementUI::page = page; }

    ConsentManagementUI::PageType page = ConsentManagementUI::PageType::Welcome;
};

// Folds a partner's panel open (sizeOn) or shut (sizeOff) with its toggle.
class PartnerToggle final : public engine::Component {
public:
    void OnPanelToggled(bool on);

    engine::RectTransform* partnerPanel = nullptr;
    int sizeOn = 220;
    int sizeOff = 110;
};

}  // namespace norvo
