/*
 * Builds a consent dialog in code and reports the player's answer. Build puts a backdrop, a
 * description and two buttons under a root and leaves it inactive, so it must be activated to be
 * seen. Accepting sets a flag in the platform's consent data and saves it, while declining goes
 * through the consent manager. Both answers then dispatch the same game event and hide the dialog;
 * a missing manager skips its own part alone.
 */
#include "framework/core/NewConsentPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/NorvoPlatform.h"

namespace norvo {
namespace {

// Dims what lies below and takes the touches meant for it while the pop-up is open.
constexpr engine::Color BackdropColor{0.0f, 0.0f, 0.0f, 0.7f};
constexpr engine::Vector2 ButtonSize{600.0f, 180.0f};

// Returns the label rather than its object; Build gets back to the object through the label to add
// a button to it.
engine::Text& AddText(engine::World& world, engine::GameObject& parent, std::string name, std::string text,
                      engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = world.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    return label;
}

// The answer travels as the text "True" or "False", so a listener has to compare strings. Without
// a host or an event manager nothing is dispatched.
void DispatchResult(bool accepted) {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (host != nullptr && host->GameEventManager() != nullptr) {
        host->GameEventManager()->DispatchGameEvent(GameEventType::OnNorvoConsentPopupResult,
                                                    GameEventData{accepted ? "True" : "False"});
    }
}

}  // namespace

NewConsentPopUp& NewConsentPopUp::Create(engine::World& world, engine::GameObject* parent) {
    return Build(world.CreateObject(TemplateName, parent));
}

NewConsentPopUp& NewConsentPopUp::Build(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::Image>().SetColor(BackdropColor);
    NewConsentPopUp& popup = root.AddComponent<NewConsentPopUp>();
    // SetButtonTexts writes through this pointer and the two button labels without a null test, so
    // all three must be set before it is called.
    popup._description = &AddText(world, root, "Description",
                                  "We use your data to improve the game and show you relevant ads.",
                                  {0.0f, 300.0f}, {1000.0f, 400.0f});
    engine::Text& yes = AddText(world, root, "YesButton", "Accept", {0.0f, -150.0f}, ButtonSize);
    // The handler captures the component by reference, so it must not run after the pop-up is
    // destroyed.
    yes.GetGameObject().AddComponent<engine::Button>().OnClick().Add([&popup] { popup.OnYesButtonClick(); });
    popup._yesButtonText = &yes;
    engine::Text& no = AddText(world, root, "NoButton", "No, thanks", {0.0f, -400.0f}, ButtonSize);
    no.GetGameObject().AddComponent<engine::Button>().OnClick().Add([&popup] { popup.OnNoButtonClick(); });
    popup._noButtonText = &no;
    root.SetActive(false);
    return popup;
}

void NewConsentPopUp::SetButtonTexts(const std::string& yesText, const std::string& noText,
                                     const std::string& description) {
    _yesButtonText->SetText(yesText);
    _noButtonText->SetText(noText);
    _description->SetText(description);
}

void NewConsentPopUp::OnYesButtonClick() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (NorvoPlatform* platform = host != nullptr ? host->Platform() : nullptr) {
        // The flag is set before the save so that the save sees the new value.
        platform->ConsentData()._ATTPermittedForNorvo = true;
        platform->SaveUserConsentData();
    }
    // Dispatched while the pop-up is still active; hiding it is the last step.
    DispatchResult(true);
    GetGameObject().SetActive(false);
}

void NewConsentPopUp::OnNoButtonClick() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (IConsentManager* consent = host != nullptr ? host->ConsentManager() : nullptr) {
        // Declining passes false for all three flags, with Forced as the reason.
        consent->ApplyConsent(ConsentChangeReason::Forced, false, false, false);
    }
    engine::Log::Info("[Consent]Forced Norvo consent with false");
    DispatchResult(false);
    GetGameObject().SetActive(false);
}

}  // namespace norvo
