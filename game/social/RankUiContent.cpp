/*
 * Assembles the arena widgets from code and wires them to their components. The popup and its
 * element are registered as builder functions under template names, and the popup's Start later
 * creates elements by that name; the badge button is built directly under a given parent. The
 * builders only lay out widgets and hand their references to the components, while arena texts,
 * sprites and fill amounts come later from the components themselves. Sizes here and the constants
 * of RankInfoPopup have to stay in step.
 */
#include "game/social/RankUiContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/social/RankButton.h"
#include "game/social/RankInfoElement.h"
#include "game/social/RankInfoPopup.h"

namespace quendle {
namespace {

const engine::Color PanelColor = engine::Color::FromBytes(38, 44, 84, 255);
const engine::Color CardColor = engine::Color::FromBytes(58, 66, 120, 255);
const engine::Color GoldColor = engine::Color::FromBytes(246, 196, 64, 255);
constexpr engine::Vector2 PopupSize{900.0f, 1700.0f};
constexpr engine::Vector2 Top{0.5f, 1.0f};

// Makes a sized box first and puts the label inside it. The text starts empty, so the caller, or
// the component that keeps the returned reference, has to set it.
engine::Text& Caption(engine::World& world, engine::GameObject& parent, const char* name,
                      engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position, float fontSize,
                      engine::Color color = engine::Color::White()) {
    engine::RectTransform& box = WidgetBuilder::Widget(world, name, parent, anchor, size, position);
    return WidgetBuilder::Label(world, box.GetGameObject(), "", fontSize, color);
}

// Builds one arena card with no arena data in it; RankInfoElement::Init fills it through the
// references assigned here. A reference left out would not fail there, its widget would just stay
// as built.
void BuildElement(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    // Top centre is both anchor and pivot, so the popup's y of -780 * i measures how far the
    // card's upper edge lies below the top of the content.
    rect.SetAnchors(Top, Top);
    rect.SetPivot(Top);
    // The popup steps by ElementHeight, so a card 20 units shorter leaves a 20 unit gap between
    // neighbours.
    rect.SetSizeDelta({RankInfoPopup::ContentWidth, RankInfoPopup::ElementHeight - 20.0f});
    auto& element = root.AddComponent<RankInfoElement>();
    // The border is 20 units larger than the card in both directions and shares its centre, which
    // leaves a rim of 10 units on each side where the fill amount set by Init can be seen.
    engine::Image& border =
        WidgetBuilder::Panel(world, "Border", root, {0.5f, 0.5f}, {700.0f, 740.0f}, {}, GoldColor);
    border.SetFillMethod(engine::Image::FillMethod::Vertical);
    border.SetRaycastTarget(false);
    element.Border = border;
    engine::Image& card =
        WidgetBuilder::Panel(world, "Card", root, {0.5f, 0.5f}, {680.0f, 720.0f}, {}, CardColor);
    card.SetRaycastTarget(false);
    engine::GameObject& body = card.GetGameObject();
    engine::Image& badge = WidgetBuilder::Panel(world, "RankImage", body, Top, {300.0f, 300.0f},
                                                {0.0f, -60.0f}, engine::Color::White());
    badge.SetRaycastTarget(false);
    element.RankImage = badge;
    element.ArenaName = Caption(world, body, "ArenaName", Top, {600.0f, 90.0f}, {0.0f, -380.0f}, 64.0f);
    element.BaseTrophy = Caption(world, body, "BaseTrophy", Top, {600.0f, 80.0f}, {0.0f, -470.0f}, 52.0f);
    // Index 0 receives the first entry of the arena's gold list and index 1 the fourth, so
    // swapping these two would swap the amounts on the card.
    element.RewardGoldTexts[0] = Caption(world, body, "FirstPlaceGold", {0.0f, 0.0f}, {300.0f, 80.0f},
                                         {20.0f, 40.0f}, 48.0f, GoldColor);
    element.RewardGoldTexts[1] = Caption(world, body, "FourthPlaceGold", {1.0f, 0.0f}, {300.0f, 80.0f},
                                         {-20.0f, 40.0f}, 48.0f, GoldColor);
    engine::Image& ornament =
        WidgetBuilder::Panel(world, "Ornament", body, Top, {120.0f, 60.0f}, {0.0f, 10.0f}, GoldColor);
    ornament.SetRaycastTarget(false);
    // Keeps the whole object and not the image, because Init shows and hides the marker with
    // SetActive.
    element.Ornament = ornament.GetGameObject();
}

// Builds the popup frame around an empty scroll list. No arena is created here, as the count is
// known only when RankInfoPopup::Start asks the rank controller.
void BuildPopup(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<RankInfoPopup>();
    popup.RankInfoTemplate = RankInfoPopup::TemplateName;
    // Has to be the same name that RegisterTemplates uses for BuildElement, because Start
    // instantiates the elements by this string.
    popup.RankInfoElementTemplate = RankUiContent::InfoElementTemplate;

    engine::Image& panel =
        WidgetBuilder::Panel(world, "Background", root, {0.5f, 0.5f}, PopupSize, {}, PanelColor);
    engine::GameObject& card = panel.GetGameObject();
    engine::Text& title = Caption(world, card, "Title", Top, {800.0f, 120.0f}, {0.0f, -30.0f}, 80.0f);
    title.SetText("Arenas");
    // The panel is 1700 high, so the viewport gets 1500; the rest is left for the title and the
    // margins.
    engine::RectTransform& viewPort = WidgetBuilder::Widget(
        world, "ViewPort", card, Top, {PopupSize.x, PopupSize.y - 200.0f}, {0.0f, -180.0f});
    viewPort.GetGameObject().AddComponent<engine::RectMask2D>();
    // The height of 0 is a placeholder that Start replaces with the height for all arenas.
    engine::RectTransform& content = WidgetBuilder::Widget(world, "ScrollContent", viewPort.GetGameObject(),
                                                           Top, {RankInfoPopup::ContentWidth, 0.0f});
    auto& scroll = viewPort.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewPort);
    scroll.SetContent(&content);
    // Start reads both references: without the content it builds nothing, and without the viewport
    // it computes with a visible height of 0.
    popup.ViewPort = viewPort;
    popup.ScrollContent = content;
    engine::Button& close =
        WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {120.0f, 120.0f}, {-20.0f, -20.0f},
                              "X", engine::Color::FromBytes(214, 72, 72, 255));
    close.OnClick().Add(&popup, &RankInfoPopup::OnCloseButtonClicked);
}

}  // namespace

// Each name is checked before it is registered, so a repeated call keeps the builders that are
// already there. Both names are handled separately, and one present template does not hold back
// the other.
void RankUiContent::RegisterTemplates(engine::TemplateRegistry& templates) {
    if (!templates.Contains(RankInfoPopup::TemplateName)) {
        templates.Register(RankInfoPopup::TemplateName, &BuildPopup);
    }
    if (!templates.Contains(InfoElementTemplate)) {
        templates.Register(InfoElementTemplate, &BuildElement);
    }
}

// Creates the button under the parent and returns its RankButton component, with badge, progress
// bar and name already assigned and the click bound to it.
RankButton& RankUiContent::BuildRankButton(engine::World& world, engine::GameObject& parent) {
    engine::Button& button =
        WidgetBuilder::Button(world, "RankButton", parent, {0.5f, 0.5f}, {220.0f, 260.0f}, {}, "", CardColor);
    auto& rank = button.GetGameObject().AddComponent<RankButton>();
    engine::Image& badge = WidgetBuilder::Panel(world, "RankImage", button.GetGameObject(), Top,
                                                {180.0f, 180.0f}, {0.0f, -10.0f}, engine::Color::White());
    // The badge and the bar lie over the button and give up pointer hits, so that a click on them
    // can reach it.
    badge.SetRaycastTarget(false);
    rank.RankImage = badge;
    engine::Image& progress = WidgetBuilder::Panel(world, "RankProgress", button.GetGameObject(),
                                                   {0.5f, 0.0f}, {200.0f, 16.0f}, {0.0f, 60.0f}, GoldColor);
    progress.SetFillMethod(engine::Image::FillMethod::Horizontal);
    progress.SetRaycastTarget(false);
    rank.RankProgress = progress;
    rank.RankName = Caption(world, button.GetGameObject(), "RankName", {0.5f, 0.0f}, {220.0f, 50.0f},
                            {0.0f, 20.0f}, 36.0f);
    button.OnClick().Add(&rank, &RankButton::OnClick);
    return rank;
}

}  // namespace quendle
