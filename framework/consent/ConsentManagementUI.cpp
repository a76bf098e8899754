/*
 * Builds the consent pop-up in code and turns the player's choices into one consent event.
 * Activating the object loads the stored consent into two flags, sets the toggles from them and
 * opens the page chosen beforehand. Toggle changes write to the flags, and the confirming buttons
 * close the pop-up and send both flags with the reason it was opened for. Storing the choice is
 * left to the event's listeners. The data request and deletion pages bypass the event and call the
 * game manager directly.
 */
#include "framework/consent/ConsentManagementUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

engine::GameObject& AddObject(engine::World& world, engine::GameObject& parent, std::string name) {
    engine::GameObject& object = world.CreateObject(std::move(name), &parent);
    object.AddComponent<engine::RectTransform>();
    return object;
}

// The handler is moved into the button's click event, so whatever it captures must live as long as
// the button can be pressed.
template <class Handler>
void AddButton(engine::World& world, engine::GameObject& parent, std::string name, Handler handler) {
    engine::GameObject& object = AddObject(world, parent, std::move(name));
    object.AddComponent<engine::Button>().OnClick().Add(std::move(handler));
}

engine::Toggle& AddToggle(engine::World& world, engine::GameObject& parent, std::string name) {
    return AddObject(world, parent, std::move(name)).AddComponent<engine::Toggle>();
}

engine::InputField& AddInput(engine::World& world, engine::GameObject& parent, std::string name) {
    return AddObject(world, parent, std::move(name)).AddComponent<engine::InputField>();
}

}  // namespace

// A function-local static, made at the first call and shared by all instances: a listener can
// connect before a pop-up exists and stays connected after it is gone.
ConsentManagementUI::ConsentAppliedEvent& ConsentManagementUI::ConsentApplied() {
    static ConsentAppliedEvent event;
    return event;
}

// The pop-up comes back inactive; the caller sets the page and the reason, then activates it.
ConsentManagementUI& ConsentManagementUI::Create(engine::World& world, engine::GameObject* parent) {
    return Build(world.CreateObject(TemplateName, parent));
}

ConsentManagementUI& ConsentManagementUI::Build(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    root.AddComponent<engine::RectTransform>();
    // Switched off before the component is added, so that OnEnable runs on the finished pop-up and
    // not while its pages and toggles are still missing.
    root.SetActive(false);
    ConsentManagementUI& ui = root.AddComponent<ConsentManagementUI>();
    // The order must match PageType, since OpenPage compares the index with the enum's value; the
    // fixed indices below rely on it too.
    static constexpr std::array<const char*, 6> Names{"WelcomePage",     "DetailsPage",    "ReconsiderPage",
                                                      "RequestDataPage", "DeleteDataPage", "SettingsPage"};
    for (std::size_t i = 0; i < Names.size(); ++i) {
        ui.pages[i] = &AddObject(world, root, Names[i]);
    }
    engine::GameObject& welcome = *ui.pages[0];
    AddButton(world, welcome, "AcceptAllButton", [&ui] { ui.AutoGiveAllConsent(); });
    AddButton(world, welcome, "DetailsButton", [&ui] { ui.OpenDetailsPage(); });

    // The details and settings pages each get both toggles, so each toggle list holds two entries:
    // 0 for details, 1 for settings.
    for (const std::size_t index : {std::size_t{1}, std::size_t{5}}) {
        engine::GameObject& page = *ui.pages[index];
        engine::Toggle& analytics = AddToggle(world, page, "AnalyticsToggle");
        analytics.OnValueChanged().Add([&ui](bool on) { ui.SetAnalyticsConsent(on); });
        ui.analyticsToggles.push_back(&analytics);
        engine::Toggle& advertising = AddToggle(world, page, "AdvertisementToggle");
        advertising.OnValueChanged().Add([&ui](bool on) { ui.SetAdvertisementConsent(on); });
        ui.advertisementToggles.push_back(&advertising);
    }
    engine::GameObject& details = *ui.pages[1];
    engine::GameObject& accept = AddObject(world, details, "AcceptButton");
    accept.AddComponent<engine::Button>().OnClick().Add([&ui] { ui.OnDetailsPageAcceptButtonClicked(); });
    // Kept because the label changes with the toggles; the settings page's SaveButton has a fixed
    // role and no such text.
    ui.acceptButtonText = &accept.AddComponent<engine::Text>();

    engine::GameObject& reconsider = *ui.pages[2];
    AddButton(world, reconsider, "IamSureButton", [&ui] { ui.OnIamSureButtonClicked(); });
    AddButton(world, reconsider, "BackButton", [&ui] { ui.OpenDetailsPage(); });

    engine::GameObject& request = *ui.pages[3];
    ui.requestDataEmail = &AddInput(world, request, "Email");
    ui.requestDataPhoneNumber = &AddInput(world, request, "PhoneNumber");
    ui.requestDataIdentifier = &AddInput(world, request, "Identifier");
    AddButton(world, request, "SendButton", [&ui] { ui.RequestModifyData(); });

    engine::GameObject& removal = *ui.pages[4];
    ui.deleteDataEmail = &AddInput(world, removal, "Email");
    ui.deleteDataIdentifier = &AddInput(world, removal, "Identifier");
    AddButton(world, removal, "SendButton", [&ui] { ui.DeleteData(); });

    engine::GameObject& settings = *ui.pages[5];
    // Saving follows the same path as accepting, so a consent left off leads to the reconsider
    // page here too, and BackButton there goes to the details page.
    AddButton(world, settings, "SaveButton", [&ui] { ui.OnDetailsPageAcceptButtonClicked(); });
    AddButton(world, settings, "RequestDataButton", [&ui] { ui.OpenRequestDataPage(); });
    AddButton(world, settings, "DeleteDataButton", [&ui] { ui.OpenDeleteDataPage(); });
    // Sits on the root beside the pages, so it stays whichever page is open. It closes without the
    // event, so changed toggles are not applied.
    AddButton(world, root, "CloseButton", [&ui] { ui.CloseConsentPopup(); });
    return ui;
}

void ConsentManagementUI::OnEnable() {
    SetupToggles();
    OpenPage(page);
}

// Without a host or platform the flags keep their present values, and the toggles are set from
// those.
void ConsentManagementUI::SetupToggles() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (NorvoPlatform* platform = host != nullptr ? host->Platform() : nullptr) {
        // Loaded anew at each activation, so changes left unconfirmed last time give way to the
        // platform's consent.
        platform->LoadConsent();
        isAnalyticsConsentOn = platform->ConsentData()._analyticsConsent;
        isAdvertisementConsentOn = platform->ConsentData()._adConsent;
    }
    // The toggles' own change events would write the values back while they are being set.
    const bool analytics = isAnalyticsConsentOn;
    const bool advertising = isAdvertisementConsentOn;
    for (engine::Toggle* toggle : analyticsToggles) {
        toggle->SetIsOnWithoutNotify(analytics);
    }
    for (engine::Toggle* toggle : advertisementToggles) {
        toggle->SetIsOnWithoutNotify(advertising);
    }
    UpdateAcceptButtonText();
}

// Leaves just the page with the given index active: for Details, value 1, pages[1] goes on and the
// others off.
void ConsentManagementUI::OpenPage(PageType shown) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] != nullptr) {
            pages[i]->SetActive(i == static_cast<std::size_t>(shown));
        }
    }
}

void ConsentManagementUI::SetAnalyticsConsent(bool on) {
    isAnalyticsConsentOn = on;
    UpdateAcceptButtonText();
}

void ConsentManagementUI::SetAdvertisementConsent(bool on) {
    isAdvertisementConsentOn = on;
    UpdateAcceptButtonText();
}

// Both consents must be on for "Start Playing"; with either one off, accepting leads to another
// page first, hence "Continue".
void ConsentManagementUI::UpdateAcceptButtonText() {
    if (acceptButtonText != nullptr) {
        acceptButtonText->SetText(isAnalyticsConsentOn && isAdvertisementConsentOn ? "Start Playing"
                                                                                   : "Continue");
    }
}

// Closes first, so listeners run with the pop-up already hidden; the flags outlive the
// deactivation and are still right when sent.
void ConsentManagementUI::Confirm(ConsentChangeReason reason) {
    CloseConsentPopup();
    ConsentApplied().Invoke(reason, isAnalyticsConsentOn, isAdvertisementConsentOn);
}

// Analytics on and advertising off opens the reconsider page and sends nothing; with both on, the
// choice is confirmed at once.
void ConsentManagementUI::OnDetailsPageAcceptButtonClicked() {
    if (!isAnalyticsConsentOn || !isAdvertisementConsentOn) {
        OpenReconsiderPage();
        return;
    }
    Confirm(PopupOpenReason);
}

// Skips the check for refused consents, since the player has just been asked to reconsider; this
// is how a refusal gets sent.
void ConsentManagementUI::OnIamSureButtonClicked() {
    Confirm(PopupOpenReason);
}

// Sets the flags only, not the toggles, which is enough because the pop-up closes at once and
// Confirm reads the flags.
void ConsentManagementUI::AutoGiveAllConsent() {
    isAnalyticsConsentOn = true;
    isAdvertisementConsentOn = true;
    Confirm(PopupOpenReason);
}

// Only deactivates the object, so the same pop-up can be shown again and OnEnable then sets it up
// anew.
void ConsentManagementUI::CloseConsentPopup() {
    GetGameObject().SetActive(false);
}

// Passes the fields on as typed, unchecked. With no host nothing is requested, yet the pop-up
// still closes.
void ConsentManagementUI::RequestModifyData() {
    if (NorvoGameManager* host = NorvoGameManager::Instance()) {
        host->RequestData(requestDataEmail->GetText(), requestDataPhoneNumber->GetText(),
                          requestDataIdentifier->GetText());
    }
    CloseConsentPopup();
}

// Works like RequestModifyData, but with the deletion page's own inputs and no phone number.
void ConsentManagementUI::DeleteData() {
    if (NorvoGameManager* host = NorvoGameManager::Instance()) {
        host->DeleteData(deleteDataEmail->GetText(), deleteDataIdentifier->GetText());
    }
    CloseConsentPopup();
}

// Switches the panel's height between its two sizes; without a panel the toggle has no effect
// here.
void PartnerToggle::OnPanelToggled(bool on) {
    if (partnerPanel != nullptr) {
        partnerPanel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                static_cast<float>(on ? sizeOn : sizeOff));
    }
}

}  // namespace norvo
