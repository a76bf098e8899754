#include "game/social/FacebookAlertContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/popups/PopupController.h"
#include "game/social/FacebookAlertPopup.h"

namespace quendle {
namespace {

const engine::Color OkColor = engine::Color::FromBytes(72, 180, 96, 255);
const engine::Color GoldColor = engine::Color::FromBytes(246, 196, 64, 255);
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 CardSize{900.0f, 900.0f};

engine::Text& Caption(engine::GameObject& parent, const char* name, engine::Vector2 position, float fontSize,
                      std::string text = "", engine::Color color = engine::Color::White()) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& box =
        WidgetBuilder::Widget(world, name, parent, Centre, {800.0f, 100.0f}, position);
    return WidgetBuilder::Label(world, box.GetGameObject(), std::move(text), fontSize, color);
}

void BuildPopup(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card =
        WidgetBuilder::PopupCard(root, CardSize, WidgetBuilder::PanelColor(), "Account found");
    auto& popup = root.AddComponent<FacebookAlertPopup>();
    Caption(card, "Question", {0.0f, 220.0f}, 44.0f, "This account already has a game. Play on it?");
    popup.NicknameText = Caption(card, "NicknameText", {0.0f, 80.0f}, 64.0f);
    popup.TrophyText = Caption(card, "TrophyText", {0.0f, -40.0f}, 56.0f, "", GoldColor);
    engine::Button& ok = WidgetBuilder::Button(world, "OkButton", card, Centre, {360.0f, 130.0f},
                                               {0.0f, -260.0f}, "OK", OkColor);
    ok.OnClick().Add(&popup, &FacebookAlertPopup::OnOkClicked);
    engine::Button& close = WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {120.0f, 120.0f},
                                                  {-20.0f, -20.0f}, "X", WidgetBuilder::CloseColor());
    close.OnClick().Add(&popup, &FacebookAlertPopup::OnCloseButtonClicked);
}

}  // namespace

void FacebookAlertContent::Register(PopupController& popups) {
    WidgetBuilder::RegisterTemplate(popups.GetWorld().Templates(), FacebookAlertPopup::TemplateName,
                                    &BuildPopup);
    popups.FacebookAlertPopup = FacebookAlertPopup::TemplateName;
}

}  // namespace quendle
