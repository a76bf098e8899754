/*
 * Builds the widget trees of six popups in code and publishes their template names on the popup
 * controller. Register pairs each name with a builder function in the world's template registry,
 * and a builder fills the root object it is handed. Each builder calls Card first, which adds the
 * popup component and its close button, then hangs captions, fields and action buttons on the
 * returned card. References to the widgets the popup works with later are stored in its public
 * fields, so those fields and the builders have to change together.
 */
#include "game/meta/shared_popups/SharedPopupsContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/shared_popups/GDPRPopup.h"
#include "game/meta/shared_popups/MessagePopup.h"
#include "game/meta/shared_popups/NicknamePopup.h"
#include "game/meta/shared_popups/NoConnectionPopup.h"
#include "game/meta/shared_popups/SettingsPopup.h"
#include "game/meta/shared_popups/SuggestionPopup.h"
#include "game/meta/shared_popups/TextPatterns.h"

namespace quendle {
namespace {

const engine::Color PanelColor = WidgetBuilder::PanelColor();
const engine::Color ButtonColor = engine::Color::FromBytes(94, 120, 220, 255);
const engine::Color FieldColor = engine::Color::FromBytes(240, 240, 250, 255);
const engine::Color CloseColor = WidgetBuilder::CloseColor();
// Anchors a widget at the middle of its parent's top edge. Positions given with it are offsets
// from there, so a more negative y lies further down the card.
constexpr engine::Vector2 Top{0.5f, 1.0f};

// The popup's root, its card and the close button; returns the card.
template <class P>
engine::GameObject& Card(engine::GameObject& root, P*& popup, engine::Vector2 size) {
    engine::World& world = root.GetWorld();
    // The root stretches over its whole parent, while only the card inside it has the size the
    // builder asks for.
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::CanvasGroup>();
    // The caller passes a null pointer and gets the new component back through it, so a builder
    // may use popup only after Card has returned. The pointer's type also selects P.
    popup = &root.AddComponent<P>();
    engine::GameObject& card =
        WidgetBuilder::Panel(world, "Body", root, {0.5f, 0.5f}, size, {}, PanelColor).GetGameObject();
    // Anchored to the card's top right corner and moved 10 left and 10 down. The binding needs
    // every popup type used here to offer an accessible OnCloseButtonClicked.
    WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {100.0f, 100.0f}, {-10.0f, -10.0f}, "X",
                          CloseColor)
        .OnClick()
        .Add(popup, &P::OnCloseButtonClicked);
    return card;
}

// The caption starts empty: the builder only places it, and the wording is set later on the
// reference kept in the popup.
engine::Text& Caption(engine::GameObject& parent, const char* name, engine::Vector2 position,
                      float size = 52.0f) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& rect = WidgetBuilder::Widget(world, name, parent, Top, {800.0f, 100.0f}, position);
    return WidgetBuilder::Label(world, rect.GetGameObject(), "", size);
}

engine::InputField& Field(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    engine::World& world = parent.GetWorld();
    engine::Image& box =
        WidgetBuilder::Panel(world, name, parent, Top, {700.0f, 100.0f}, position, FieldColor);
    auto& field = box.GetGameObject().AddComponent<engine::InputField>();
    // The input field shows its text through this label. Black is passed explicitly because the
    // box behind it is nearly white.
    field.SetTextComponent(
        &WidgetBuilder::Label(world, box.GetGameObject(), "", 48.0f, engine::Color::Black()));
    return field;
}

// Returns the button so that the caller can bind its click and keep a reference. At 110 high,
// buttons placed 140 apart, such as those at -400 and -540 in the settings, leave a gap of 30.
engine::Button& Action(engine::GameObject& parent, const char* name, const char* caption,
                       engine::Vector2 position) {
    return WidgetBuilder::Button(parent.GetWorld(), name, parent, Top, {600.0f, 110.0f}, position, caption,
                                 ButtonColor, 48.0f);
}

void BuildMessage(engine::GameObject& root) {
    MessagePopup* popup = nullptr;
    engine::GameObject& card = Card(root, popup, {900.0f, 500.0f});
    popup->MessageText = Caption(card, "MessageText", {0.0f, -180.0f});
}

void BuildSettings(engine::GameObject& root) {
    SettingsPopup* popup = nullptr;
    engine::GameObject& card = Card(root, popup, {900.0f, 1400.0f});
    engine::Button& audio = Action(card, "AudioButton", "Sound", {0.0f, -140.0f});
    audio.OnClick().Add(popup, &SettingsPopup::OnAudioClicked);
    // The image belongs to the sound button itself, so the popup shows the mute state by tinting
    // that button and needs no separate icon.
    popup->MuteImage = audio.GetComponent<engine::Image>();
    popup->NicknameText = Caption(card, "NicknameText", {0.0f, -280.0f});
    engine::Button& nickname = Action(card, "NicknameButton", "Nickname", {0.0f, -400.0f});
    nickname.OnClick().Add(popup, &SettingsPopup::OnChangeNicknameButtonClicked);
    // A reference is kept because the popup switches this button off once the nickname has been
    // chosen.
    popup->NicknameButton = nickname;
    engine::Button& restore = Action(card, "RestorePurchaseButton", "Restore purchases", {0.0f, -540.0f});
    restore.OnClick().Add(popup, &SettingsPopup::OnRestoreButtonClicked);
    popup->RestorePurchaseButton = restore;
    // Only the click is bound: SettingsPopup has no field for this button, nor for the support
    // button below.
    Action(card, "ResetButton", "Reset", {0.0f, -680.0f})
        .OnClick()
        .Add(popup, &SettingsPopup::OnResetButtonClicked);
    engine::Button& resetLevel = Action(card, "ResetLevelButton", "Reset levels", {0.0f, -820.0f});
    resetLevel.OnClick().Add(popup, &SettingsPopup::OnResetLevelButtonClicked);
    popup->ResetLevelButton = resetLevel;
    engine::Button& editor = Action(card, "LevelEditorButton", "Level editor", {0.0f, -960.0f});
    editor.OnClick().Add(popup, &SettingsPopup::OnLevelEditorButtonClicked);
    popup->LevelEditorButton = editor;
    Action(card, "SupportButton", "Support", {0.0f, -1100.0f})
        .OnClick()
        .Add(popup, &SettingsPopup::OnSupportClicked);
    engine::Text& version = Caption(card, "VersionText", {0.0f, -1260.0f}, 40.0f);
    // The version stays hidden when the popup is built; pressing the sound button brings it up.
    version.GetGameObject().SetActive(false);
    popup->VersionText = version;
}

void BuildNickname(engine::GameObject& root) {
    NicknamePopup* popup = nullptr;
    engine::GameObject& card = Card(root, popup, {900.0f, 700.0f});
    engine::InputField& field = Field(card, "NicknameInputField", {0.0f, -160.0f});
    // Limits the length while typing. The minimum length and the allowed characters are the
    // popup's own checks.
    field.SetCharacterLimit(16);
    popup->_nicknameInputField = field;
    popup->_warningText = Caption(card, "WarningText", {0.0f, -300.0f}, 44.0f);
    Action(card, "DoneButton", "Done", {0.0f, -460.0f}).OnClick().Add(popup, &NicknamePopup::OnDoneClicked);
}

void BuildSuggestion(engine::GameObject& root) {
    SuggestionPopup* popup = nullptr;
    engine::GameObject& card = Card(root, popup, {900.0f, 800.0f});
    engine::InputField& email = Field(card, "EmailInputField", {0.0f, -160.0f});
    // The same constant bounds the address check, so the field accepts the longest valid address
    // and cuts anything beyond it. The cast matches the int that the limit takes.
    email.SetCharacterLimit(static_cast<int>(TextPatterns::MaxEmailLength));
    popup->EmailInputField = email;
    popup->SuggestionInputField = Field(card, "SuggestionInputField", {0.0f, -300.0f});
    engine::Button& send = Action(card, "SendButton", "Send", {0.0f, -500.0f});
    send.OnClick().Add(popup, &SuggestionPopup::OnSendButtonClicked);
    popup->SendButton = send;
}

void BuildNoConnection(engine::GameObject& root) {
    NoConnectionPopup* popup = nullptr;
    engine::GameObject& card = Card(root, popup, {900.0f, 500.0f});
    popup->HeaderText = Caption(card, "HeaderText", {0.0f, -180.0f});
}

void BuildGdpr(engine::GameObject& root) {
    GDPRPopup* popup = nullptr;
    engine::GameObject& card = Card(root, popup, {900.0f, 800.0f});
    Action(card, "TermsButton", "Terms of service", {0.0f, -160.0f})
        .OnClick()
        .Add(popup, &GDPRPopup::OnTermsOfServiceclicked);
    Action(card, "PrivacyButton", "Privacy policy", {0.0f, -300.0f})
        .OnClick()
        .Add(popup, &GDPRPopup::OnPrivacyPolicyClicked);
    engine::Image& box = WidgetBuilder::Panel(card.GetWorld(), "DataCollection", card, Top, {110.0f, 110.0f},
                                              {0.0f, -460.0f}, FieldColor);
    // The consent logic is a second component, placed on the card, while GDPRPopup itself sits on
    // the root. It reaches the toggle only through the reference set on the next line.
    auto& ui = card.AddComponent<GDPRPopupUI>();
    ui.dataCollectionToggle = box.GetGameObject().AddComponent<engine::Toggle>();
}

// Registers a builder once per world but sets the controller's field on every call. A second
// controller in the same world therefore gets its names without registering again, and the builder
// registered first under a name stays in place.
void Add(engine::TemplateRegistry& templates, const char* name, void (*build)(engine::GameObject&),
         std::string& field) {
    if (!templates.Contains(name)) {
        templates.Register(name, build);
    }
    field = name;
}

}  // namespace

// The templates belong to the world and the names to the controller. The controller's fields share
// their names with the popup classes but are strings, so a popup added here needs a TemplateName,
// a builder and such a field.
void SharedPopupsContent::Register(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    Add(templates, MessagePopup::TemplateName, &BuildMessage, popups.MessagePopup);
    Add(templates, SettingsPopup::TemplateName, &BuildSettings, popups.SettingsPopup);
    Add(templates, NicknamePopup::TemplateName, &BuildNickname, popups.NicknamePopup);
    Add(templates, SuggestionPopup::TemplateName, &BuildSuggestion, popups.SuggestionPopup);
    Add(templates, NoConnectionPopup::TemplateName, &BuildNoConnection, popups.NoConnectionPopup);
    Add(templates, GDPRPopup::TemplateName, &BuildGdpr, popups.GDPRPopup);
}

}  // namespace quendle
