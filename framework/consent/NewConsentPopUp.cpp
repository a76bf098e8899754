/*
 * Builds the consent pop-up in code and carries out the player's answer. Build lays the card,
 * texts and buttons under one root, ties each button to its handler and leaves the root inactive.
 * The two answers take different routes: yes writes the acceptance to the platform's consent data,
 * where the consent module's waiting request finds it, while no calls the consent manager
 * directly. Both then dispatch the result as a game event and hide the object.
 */
#include "framework/consent/NewConsentPopUp.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

// Dims what lies below and takes the touches meant for it while the pop-up is open.
constexpr engine::Color BackdropColor{0.0f, 0.0f, 0.0f, 0.7f};
// The look of the game's own popups: a dark card, light texts and filled buttons, in the units
// of the consent canvas's reference phone.
const engine::Color CardColor = engine::Color::FromBytes(33, 38, 77, 255);
const engine::Color AcceptColor = engine::Color::FromBytes(94, 120, 220, 255);
const engine::Color DeclineColor = engine::Color::FromBytes(200, 203, 220, 255);
constexpr engine::Vector2 CardSize{1040.0f, 1160.0f};
// The button rows sit 220 apart, at -190 and -410, so a height of 170 leaves a gap of 50 between
// them.
constexpr engine::Vector2 ButtonSize{760.0f, 170.0f};
constexpr float TitleSize = 84.0f;
constexpr float DescriptionSize = 58.0f;
constexpr float CaptionSize = 62.0f;

engine::RectTransform& AddRect(engine::World& world, engine::GameObject& parent, std::string name,
                               engine::Vector2 position, engine::Vector2 size) {
    auto& rect = world.CreateObject(std::move(name), &parent).AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Text& AddText(engine::GameObject& object, std::string text, float size, engine::Color color) {
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetWordWrap(true);
    // Texts take no touches, so a press on a caption goes to the button image beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// A filled button with its caption in the child "Label"; the caption is returned.
template <class Handler>
engine::Text& AddButton(engine::World& world, engine::GameObject& root, std::string name, std::string caption,
                        float y, engine::Color color, engine::Color captionColor, Handler handler) {
    engine::GameObject& button = AddRect(world, root, std::move(name), {0.0f, y}, ButtonSize).GetGameObject();
    button.AddComponent<engine::Image>().SetColor(color);
    button.AddComponent<engine::Button>().OnClick().Add(std::move(handler));
    // Position and size are left at zero because StretchToParent then fits the caption to the
    // button.
    engine::RectTransform& label = AddRect(world, button, "Label", {}, {});
    label.StretchToParent();
    return AddText(label.GetGameObject(), std::move(caption), CaptionSize, captionColor);
}

// The result travels as the text True or False; without a host or an event manager nothing is
// sent.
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

// Call it once for a root, since each call adds another set of components and children.
NewConsentPopUp& NewConsentPopUp::Build(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::Image>().SetColor(BackdropColor);
    NewConsentPopUp& popup = root.AddComponent<NewConsentPopUp>();
    // The buttons stay children of the root, where the pop-up's scripted players look for them;
    // the card is drawn first, behind them.
    AddRect(world, root, "Card", {}, CardSize)
        .GetGameObject()
        .AddComponent<engine::Image>()
        .SetColor(CardColor);
    AddText(AddRect(world, root, "Title", {0.0f, 440.0f}, {920.0f, 140.0f}).GetGameObject(), "Your privacy",
            TitleSize, engine::Color::White());
    // The label pointers are kept for SetButtonTexts, which replaces the default texts given here.
    popup._description =
        &AddText(AddRect(world, root, "Description", {0.0f, 140.0f}, {920.0f, 400.0f}).GetGameObject(),
                 "We use your data to improve the game and show you relevant ads.", DescriptionSize,
                 engine::Color::White());
    // The click handlers hold a reference to the pop-up, which lives on the root, the parent of
    // both buttons.
    popup._yesButtonText = &AddButton(world, root, "YesButton", "Accept", -190.0f, AcceptColor,
                                      engine::Color::White(), [&popup] { popup.OnYesButtonClick(); });
    popup._noButtonText = &AddButton(world, root, "NoButton", "No, thanks", -410.0f, DeclineColor, CardColor,
                                     [&popup] { popup.OnNoButtonClick(); });
    root.SetActive(false);
    return popup;
}

// Needs a pop-up filled by Build, since the label pointers are null until then.
void NewConsentPopUp::SetButtonTexts(const std::string& yesText, const std::string& noText,
                                     const std::string& description) {
    _yesButtonText->SetText(yesText);
    _noButtonText->SetText(noText);
    _description->SetText(description);
}

// Consent is not applied here: RequestConsent polls the flag set below and applies full consent
// once it is true. Without a platform nothing is stored, but the result is still dispatched and
// the pop-up hidden.
void NewConsentPopUp::OnYesButtonClick() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (NorvoPlatform* platform = host != nullptr ? host->Platform() : nullptr) {
        platform->ConsentData()._ATTPermittedForNorvo = true;
        platform->SaveUserConsentData();
    }
    DispatchResult(true);
    GetGameObject().SetActive(false);
}

// Applies the refusal at once, because RequestConsent waits for an acceptance and does not react
// to a no. The acceptance flag is left as it is.
void NewConsentPopUp::OnNoButtonClick() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (IConsentManager* consent = host != nullptr ? host->ConsentManager() : nullptr) {
        consent->ApplyConsent(ConsentChangeReason::Forced, false, false, false);
    }
    engine::Log::Info("[Consent]Forced Norvo consent with false");
    DispatchResult(false);
    GetGameObject().SetActive(false);
}

}  // namespace norvo
