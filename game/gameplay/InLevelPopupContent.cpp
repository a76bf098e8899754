/*
 * Builds the popups of a running level from WidgetBuilder parts and makes them available to the
 * PopupController. AddTemplates ties each build function to a template name and then stores the
 * names in the controller. A build function makes the card, adds the popup's component to the
 * root, and then creates the buttons and labels. Clicks are bound to methods of that component,
 * which also receives references to the parts it works with later.
 */
#include "game/gameplay/InLevelPopupContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/gameplay/InfinityLevelEndPopup.h"
#include "game/gameplay/PauseGamePopup.h"
#include "game/gameplay/RewardedPopup.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/powerups/BuyPowerUpPopup.h"

namespace quendle {
namespace {

const engine::Color PanelColor = WidgetBuilder::PanelColor();
const engine::Color HomeColor = engine::Color::FromBytes(80, 130, 220, 255);
const engine::Color GoldColor = engine::Color::FromBytes(250, 196, 50, 255);
const engine::Color VideoColor = engine::Color::FromBytes(94, 196, 96, 255);
const engine::Color CloseColor = WidgetBuilder::CloseColor();
const engine::Color BadgeColor = engine::Color::FromBytes(255, 120, 60, 255);
// With this anchor, positions are offsets from the middle of the parent.
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 ButtonSize{360.0f, 160.0f};

// Returns the button so that the caller can bind its click. At the default width of 360, two
// buttons at x -210 and 210 leave a gap of 60 between their inner edges, at -30 and 30.
engine::Button& AddButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                          const char* caption, engine::Color color, engine::Vector2 size = ButtonSize) {
    return WidgetBuilder::Button(parent.GetWorld(), name, parent, Centre, size, position, caption, color,
                                 60.0f);
}

void BuildPause(engine::GameObject& root) {
    engine::GameObject& card = WidgetBuilder::PopupCard(root, {900.0f, 900.0f}, PanelColor, "PAUSED");
    // Added before the buttons, because their clicks are bound to its address. The other build
    // functions keep the same order.
    auto& popup = root.AddComponent<PauseGamePopup>();
    AddButton(card, "HomeButton", {-210.0f, -150.0f}, "Home", HomeColor)
        .OnClick()
        .Add(&popup, &PauseGamePopup::OnHomeButtonClicked);
    AddButton(card, "ReplayButton", {210.0f, -150.0f}, "Replay", VideoColor)
        .OnClick()
        .Add(&popup, &PauseGamePopup::OnReplayButtonClicked);
    // Named for closing but captioned "Resume": it only closes the popup, while the two buttons
    // below it are for leaving and replaying.
    AddButton(card, "CloseButton", {0.0f, 150.0f}, "Resume", GoldColor)
        .OnClick()
        .Add(&popup, &PauseGamePopup::OnCloseButtonClicked);
}

void BuildRewarded(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card = WidgetBuilder::PopupCard(root, {900.0f, 1100.0f}, PanelColor, "NO MORE MOVES");
    auto& popup = root.AddComponent<RewardedPopup>();
    // The video and the gold button have the same place, size and click handler, so they cover
    // each other when both are active. The popup gets both objects and can tell them apart.
    engine::Button& video =
        AddButton(card, "MidVideoButton", {0.0f, 80.0f}, "Continue (video)", VideoColor, {600.0f, 180.0f});
    video.OnClick().Add(&popup, &RewardedPopup::OnRewardedButtonClicked);
    popup.MidVideoButton = video.GetGameObject();
    engine::Button& gold = AddButton(card, "MidGoldButton", {0.0f, 80.0f}, "", GoldColor, {600.0f, 180.0f});
    gold.OnClick().Add(&popup, &RewardedPopup::OnRewardedButtonClicked);
    popup.MidGoldButton = gold.GetGameObject();
    // The caption is created empty. Its Text is looked up inside the button and handed to the
    // popup as the place for the price.
    popup._midGoldPriceText = gold.GetGameObject().GetComponentInChildren<engine::Text>();
    // Sits under the middle button: that one ends at 80 - 90 = -10, and this strip of height 100
    // begins at -80 + 50 = -30.
    engine::RectTransform& warning =
        WidgetBuilder::Widget(world, "InternetWarning", card, Centre, {800.0f, 100.0f}, {0.0f, -80.0f});
    WidgetBuilder::Label(world, warning.GetGameObject(), "No video available", 50.0f, CloseColor);
    popup.InternetWarning = warning.GetGameObject();
    // The bottom offer: gold, shown sliding in under the card.
    engine::Image& bot = WidgetBuilder::Panel(world, "BotPanel", root, {0.5f, 0.0f}, {900.0f, 220.0f},
                                              {0.0f, -220.0f}, PanelColor);
    // The panel hangs on the root, not the card, at the bottom edge. Its offset of -220 equals its
    // height, so it starts out of view. The popup gets the rect to move it.
    popup.BotPanel = bot.GetComponent<engine::RectTransform>();
    engine::Button& botGold =
        AddButton(bot.GetGameObject(), "BotGoldButton", {}, "", GoldColor, {600.0f, 160.0f});
    // Has a handler of its own, unlike the two middle buttons, so the popup can tell the bottom
    // offer from the main one.
    botGold.OnClick().Add(&popup, &RewardedPopup::OnBotPanelClicked);
    popup.BotGoldButton = botGold.GetGameObject();
    popup._botGoldPriceText = botGold.GetGameObject().GetComponentInChildren<engine::Text>();
    // Starts inactive, so the offer is absent until it is activated. The references above are
    // already set by then.
    bot.GetGameObject().SetActive(false);
    // Anchored to the card's top right corner, with the negative offsets pulling it 20 units
    // inward on both axes.
    engine::Button& close = WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {140.0f, 140.0f},
                                                  {-20.0f, -20.0f}, "X", CloseColor, 80.0f);
    close.OnClick().Add(&popup, &RewardedPopup::OnCloseButtonClicked);
    popup._closeButton = close;
}

// The score labels are created empty and handed to the popup, since their numbers are not known
// when the layout is built.
void BuildInfinityLevelEnd(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card = WidgetBuilder::PopupCard(root, {900.0f, 1100.0f}, PanelColor, "GAME OVER");
    auto& popup = root.AddComponent<InfinityLevelEndPopup>();
    engine::RectTransform& score =
        WidgetBuilder::Widget(world, "CurrentScore", card, Centre, {800.0f, 200.0f}, {0.0f, 200.0f});
    popup._currentScoreText = WidgetBuilder::Label(world, score.GetGameObject(), "", 120.0f);
    engine::RectTransform& best =
        WidgetBuilder::Widget(world, "BestScore", card, Centre, {800.0f, 120.0f}, {0.0f, 60.0f});
    popup._bestScoreText = WidgetBuilder::Label(world, best.GetGameObject(), "", 60.0f);
    engine::Button& leaderboard =
        AddButton(card, "LeaderboardButton", {0.0f, -100.0f}, "Leaderboard", HomeColor, {600.0f, 140.0f});
    leaderboard.OnClick().Add(&popup, &InfinityLevelEndPopup::OnLeaderboardButtonClicked);
    // A child of the leaderboard button, anchored to its top right corner, so it moves with the
    // button.
    engine::Image& badge = WidgetBuilder::Panel(world, "LeaderboardRankUp", leaderboard.GetGameObject(),
                                                {1.0f, 1.0f}, {60.0f, 60.0f}, {}, BadgeColor);
    // The badge lies over the button, and without this it would catch the clicks meant for the
    // leaderboard.
    badge.SetRaycastTarget(false);
    popup._leaderboardRankUp = badge.GetComponent<engine::RectTransform>();
    AddButton(card, "CloseButton", {-210.0f, -330.0f}, "Home", HomeColor)
        .OnClick()
        .Add(&popup, &InfinityLevelEndPopup::OnCloseButtonClicked);
    AddButton(card, "ReplayButton", {210.0f, -330.0f}, "Replay", VideoColor)
        .OnClick()
        .Add(&popup, &InfinityLevelEndPopup::OnReplayButtonClicked);
}

// One layout serves different power-ups: the image, the name and the price are handed to the
// component, and both texts start empty.
void BuildBuyPowerUp(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card = WidgetBuilder::PopupCard(root, {900.0f, 900.0f}, PanelColor, "POWER-UP");
    auto& popup = root.AddComponent<BuyPowerUpPopup>();
    engine::Image& image = WidgetBuilder::Panel(world, "PowerUpImage", card, Centre, {200.0f, 200.0f},
                                                {0.0f, 150.0f}, GoldColor);
    // The picture is only for show and must not take pointer events.
    image.SetRaycastTarget(false);
    popup._powerUpImage = image;
    engine::RectTransform& name =
        WidgetBuilder::Widget(world, "PowerUpName", card, Centre, {800.0f, 100.0f}, {0.0f, -10.0f});
    popup._powerUpNameText = WidgetBuilder::Label(world, name.GetGameObject(), "", 64.0f);
    engine::Button& buy = AddButton(card, "BuyButton", {0.0f, -200.0f}, "", GoldColor, {500.0f, 160.0f});
    buy.OnClick().Add(&popup, &BuyPowerUpPopup::OnBuyPowerUpButtonClicked);
    // This is the buy button's own caption, which holds the price, so the text and the button stay
    // one widget.
    popup._powerUpRequiredGoldAmountText = buy.GetGameObject().GetComponentInChildren<engine::Text>();
    WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {140.0f, 140.0f}, {-20.0f, -20.0f}, "X",
                          CloseColor, 80.0f)
        .OnClick()
        .Add(&popup, &BuyPowerUpPopup::OnCloseButtonClicked);
}

}  // namespace

// Uses the registry of the world that the controller lives in, so the popups can be found from
// there by name.
void InLevelPopupContent::AddTemplates(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    WidgetBuilder::RegisterTemplate(templates, PauseGameTemplate, &BuildPause);
    WidgetBuilder::RegisterTemplate(templates, RewardedTemplate, &BuildRewarded);
    WidgetBuilder::RegisterTemplate(templates, InfinityLevelEndTemplate, &BuildInfinityLevelEnd);
    WidgetBuilder::RegisterTemplate(templates, BuyPowerUpTemplate, &BuildBuyPowerUp);
    // Registering alone is not enough: users go through these fields. GameplayUI, for one, looks
    // up PauseGamePopup in the registry and refuses to pause if it is not there, so the field and
    // the registered name must match.
    popups.BuyPowerUpPopup = BuyPowerUpTemplate;
    popups.PauseGamePopup = PauseGameTemplate;
    popups.RewardedPopup = RewardedTemplate;
    popups.InfinityLevelEndPopup = InfinityLevelEndTemplate;
}

}  // namespace quendle
