/*
 * Builds the menu's object tree in code and hands its parts to the menu controller. The canvas
 * comes first and carries the controller; the level area, the bottom panel and the top bar are
 * then built below it, and each step stores its widgets in the controller's fields and binds the
 * buttons to its handlers. Nothing here reads the player's state: parts that depend on it are
 * built in a default state, often hidden, and the controller shows, moves or fills them when it
 * starts.
 */
#include "game/menu/MenuScene.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/laser_rush/LaserRushBarUI.h"
#include "game/laser_rush/LaserRushContent.h"
#include "game/menu/LevelMapContent.h"
#include "game/menu/MenuSceneController.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/lives/LifeUiContent.h"
#include "game/meta/quests/DestroyBricksQuestUI.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/meta/quests/QuestUiContent.h"
#include "game/meta/quests/ReachLevelQuestUI.h"
#include "game/social/TournamentBarUI.h"
#include "game/social/TournamentContent.h"
#include "game/store/membership/SubscriptionBarUI.h"
#include "game/store/membership/SubscriptionContent.h"
#include "web3/OmnaraWidgetBase.h"

namespace quendle {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 ReferenceResolution{1080.0f, 1920.0f};
// The reference area spans the screen less the top bar and the lower panel: 1156 high on the
// reference screen, which gives a map 950 high.
constexpr float ReferenceAreaTop = 150.0f;
// On the reference screen 1920 - 150 - 614 = 1156 remains for the area, and the map takes 394 +
// 1156 - 600 = 950 of height from it.
constexpr float ReferenceAreaBottom = 614.0f;
constexpr float MapTop = 200.0f;
// The panel is 714 high while the reference area begins at 614, so the two overlap by 100 units.
constexpr Vector2 BottomPanelSize{1080.0f, 714.0f};

const Color BackgroundColor = Color::FromBytes(14, 17, 38, 255);
const Color PanelColor = Color::FromBytes(33, 38, 77, 255);
const Color PlayColor = Color::FromBytes(94, 196, 96, 255);
const Color EndlessColor = Color::FromBytes(250, 160, 50, 255);
const Color ButtonColor = Color::FromBytes(250, 214, 90, 255);
const Color RingColor = Color::FromBytes(140, 176, 66, 255);
const Color BadgeColor = Color::FromBytes(230, 50, 60, 255);

// A gentle pulse of the button's scale while its state plays.
engine::Animator& PulseAnimator(engine::GameObject& button) {
    // The clip is named after the state that the controller plays, and both sides use the same
    // constant; a different name here would leave the button still.
    auto pulse =
        std::make_shared<engine::AnimationClip>(MenuSceneController::PlayButtonAnimState, 1.2f, true);
    // The scale goes from 1 to 1.05 at 0.6 seconds and back to 1 at 1.2, the clip's length. It
    // ends on the value it began with, so the loop has no jump, and one curve for both axes keeps
    // the button's proportions.
    const engine::AnimationCurve curve{{0.0f, 1.0f}, {0.6f, 1.05f}, {1.2f, 1.0f}};
    pulse->AddCurve("", engine::AnimatedProperty::LocalScaleX, curve);
    pulse->AddCurve("", engine::AnimatedProperty::LocalScaleY, curve);
    // A state without curves, for a button that doesn't pulse.
    auto still = std::make_shared<engine::AnimationClip>("Default", 0.0f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Default", std::move(still));
    controller->AddState(MenuSceneController::PlayButtonAnimState, std::move(pulse));
    auto& animator = button.AddComponent<engine::Animator>();
    animator.SetController(std::move(controller));
    // Unscaled time keeps the pulse at its pace when the game's time scale is changed.
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// Makes a small mark on the button's upper right corner. It starts hidden, and the controller
// decides after its start whether there is something to show.
engine::RectTransform& Badge(engine::World& world, engine::Button& button) {
    engine::Image& badge = WidgetBuilder::Panel(world, "Badge", button.GetGameObject(), {1.0f, 1.0f},
                                                {36.0f, 36.0f}, {6.0f, 6.0f}, BadgeColor);
    // The mark covers a corner of the button; without this it would take the presses that land
    // there.
    badge.SetRaycastTarget(false);
    badge.GetGameObject().SetActive(false);
    return *badge.GetComponent<engine::RectTransform>();
}

// Makes the root object and returns it, and passes the controller out through the menu parameter,
// because the later steps need both.
engine::GameObject& Canvas(engine::World& world, MenuSceneController*& menu) {
    engine::GameObject& canvas = world.CreateObject("MenuCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    menu = &canvas.AddComponent<MenuSceneController>();
    // The controller reads this group before it starts a game: while the group isn't interactable,
    // the two play buttons do nothing.
    menu->CanvasGroup = canvas.AddComponent<engine::CanvasGroup>();
    WidgetBuilder::Stretched(world, "Background", canvas)
        .GetGameObject()
        .AddComponent<engine::Image>()
        .SetColor(BackgroundColor);
    return canvas;
}

// The life and gold bars are built first because the subscription bar, the tournament bar and the
// quests take them as arguments. What the controller keeps of most bars is the game object, which
// is enough to switch them on and off.
void BuildTopBar(engine::World& world, engine::GameObject& canvas, MenuSceneController& menu) {
    LifeBarUI& lives = LifeUiContent::BuildLifeBar(world, canvas, {20.0f, -20.0f});
    menu._lifeBarUI = lives.GetGameObject();
    GoldBarUI& gold = QuestUiContent::BuildGoldBar(world, canvas, {-20.0f, -20.0f});
    menu._goldBarUI = gold.GetGameObject();
    menu._subscriptionBarUI = SubscriptionContent::BuildBar(world, canvas, gold, lives).GetGameObject();
    menu._tournamentBarUI = TournamentContent::BuildBar(world, canvas, gold).GetGameObject();
    // The laser rush is off: its medal button stays hidden.
    LaserRushBarUI& laserRush = LaserRushContent::BuildBar(world, canvas, {1.0f, 0.5f}, {-10.0f, 0.0f});
    // The laser rush bar borrows the parents for collected items from the other bars, so it has to
    // be linked after they exist. The brick parent follows further down, once the brick quest has
    // been built.
    laserRush._collectLifeItemParent = lives._collectLifeItemParent;
    laserRush._collectGoldItemParent = gold._collectGoldItemParent;
    laserRush.GetGameObject().SetActive(false);
    menu._laserRushBarUI = laserRush.GetGameObject();
    menu._reachLevelQuestUI =
        QuestUiContent::BuildReachLevelQuest(world, canvas, {20.0f, -140.0f}, gold, lives).GetGameObject();
    DestroyBricksQuestUI& bricks =
        QuestUiContent::BuildDestroyBricksQuest(world, canvas, {-20.0f, -140.0f}, gold, lives);
    menu._destroyBricksQuestUI = bricks.GetGameObject();
    laserRush._collectBrickItemParent = bricks._collectBrickItemParent;
    engine::RectTransform& omnara = WidgetBuilder::Widget(world, "OmnaraTopSideWidget", canvas, {0.5f, 1.0f},
                                                          {600.0f, 60.0f}, {0.0f, -135.0f});
    // The object is switched off before its component is added, so the widget begins on an
    // inactive object. The controller opens it at the end of its layout.
    omnara.GetGameObject().SetActive(false);
    menu._omnaraTopSideWidget = omnara.GetGameObject().AddComponent<omnara::OmnaraTopSideWidget>();
    engine::RectTransform& collapsed = WidgetBuilder::Widget(world, "OmnaraCollapsedWidget", canvas,
                                                             {0.5f, 1.0f}, {300.0f, 60.0f}, {0.0f, -135.0f});
    // This widget sits at the same height as the top one, 135 below the edge, and is opened and
    // closed along with the settings popup.
    collapsed.GetGameObject().SetActive(false);
    menu._omnaraCollapsedWidget = collapsed.GetGameObject().AddComponent<omnara::OmnaraCollapsedWidget>();
}

void BuildLevelArea(engine::World& world, engine::GameObject& canvas, MenuSceneController& menu) {
    // The area is stretched and then inset, so it follows the screen's height: a canvas 1920 high
    // leaves 1156, one of 2120 leaves 1356. The map reads its own height from it.
    engine::RectTransform& reference = WidgetBuilder::Stretched(world, "MenuReferenceDragArea", canvas);
    reference.SetOffsetMin({0.0f, ReferenceAreaBottom});
    reference.SetOffsetMax({0.0f, -ReferenceAreaTop});

    // Two full-size containers share this place. The one with the map is on from the start, the
    // one with the closing text is off, and the controller swaps them for a player who has
    // completed all levels.
    engine::GameObject& withMap =
        WidgetBuilder::Stretched(world, "LevelsWithMapContainer", canvas).GetGameObject();
    menu._levelsWithMapContainer = withMap;
    LevelMapContent::Build(world, withMap, reference, MapTop);

    engine::GameObject& withProgress =
        WidgetBuilder::Stretched(world, "LevelsWithProgressContainer", canvas).GetGameObject();
    engine::RectTransform& done = WidgetBuilder::Widget(world, "AllLevelsCompleted", withProgress,
                                                        {0.5f, 1.0f}, {900.0f, 300.0f}, {0.0f, -500.0f});
    WidgetBuilder::Label(world, done.GetGameObject(), "Every level is won!\nThe endless mode awaits.", 64.0f);
    withProgress.SetActive(false);
    menu._levelsWithProgressContainer = withProgress;
}

void BuildBottomPanel(engine::World& world, engine::GameObject& canvas, MenuSceneController& menu) {
    engine::GameObject& panel =
        WidgetBuilder::Widget(world, "BottomPanel", canvas, {0.5f, 0.0f}, BottomPanelSize).GetGameObject();

    engine::RectTransform& levelArea =
        WidgetBuilder::Widget(world, "LevelArea", panel, {0.5f, 1.0f}, {1080.0f, 260.0f});
    engine::RectTransform& progress =
        WidgetBuilder::Widget(world, "LevelProgressContainer", levelArea.GetGameObject(), {0.5f, 0.0f},
                              {180.0f, 180.0f}, {0.0f, 60.0f});
    menu._levelProgressContainer = progress;
    // The ring is a filled disc of 180 with a plain disc of 140 on top, which leaves a band 20
    // wide. The controller sets how much of the circle is filled.
    engine::Image& ring = progress.GetGameObject().AddComponent<engine::Image>();
    ring.SetColor(RingColor);
    ring.SetType(engine::Image::Type::Filled);
    ring.SetFillMethod(engine::Image::FillMethod::Radial360);
    ring.SetRaycastTarget(false);
    menu.BallCountProgressImage = ring;
    engine::Image& inner = WidgetBuilder::Panel(world, "BallCount", progress.GetGameObject(), {0.5f, 0.5f},
                                                {140.0f, 140.0f}, {}, PanelColor);
    inner.SetRaycastTarget(false);
    // Empty until the controller writes the level number into it.
    menu.BallCountText = WidgetBuilder::Label(world, inner.GetGameObject(), "", 64.0f);

    engine::RectTransform& buttons = WidgetBuilder::Widget(world, "ButtonsContainer", panel, {0.5f, 0.0f},
                                                           {1000.0f, 380.0f}, {0.0f, 65.0f});
    menu._buttonsContainer = buttons;
    engine::GameObject& row = buttons.GetGameObject();
    engine::Button& play = WidgetBuilder::Button(world, "PlayButton", row, {0.5f, 1.0f}, {520.0f, 110.0f},
                                                 {0.0f, -100.0f}, "PLAY", PlayColor, 72.0f);
    play.OnClick().Add(&menu, &MenuSceneController::OnPlayButtonClicked);
    // Position, colour and animation of the play button are changed separately by the controller,
    // so it gets a reference for each.
    menu._playButton = play.GetComponent<engine::RectTransform>();
    menu._playButtonImage = play.GetComponent<engine::Image>();
    menu._playButtonAnimator = PulseAnimator(play.GetGameObject());
    engine::Button& endless =
        WidgetBuilder::Button(world, "InfinitePlayButton", row, {0.5f, 1.0f}, {520.0f, 110.0f},
                              {0.0f, -30.0f}, "ENDLESS", EndlessColor, 64.0f);
    endless.OnClick().Add(&menu, &MenuSceneController::OnInfinitePlayButtonClicked);
    menu._infinitePlayButton = endless.GetComponent<engine::RectTransform>();
    menu._infinitePlayButtonAnimator = PulseAnimator(endless.GetGameObject());
    // Hidden by default; the layout for a player who has completed all levels shows it and moves
    // the play button down to make room.
    endless.GetGameObject().SetActive(false);

    // The lower row: store, leaderboard, guild, social, settings, rate.
    const auto small = [&](const char* name, const char* caption, int slot) -> engine::Button& {
        // Slots are 166 apart and buttons 150 wide, which leaves 16 between them. Slot 0 is placed
        // at 10 and slot 5 at 840; the six together span 5 x 166 + 150 = 980 of the row's 1000, so
        // a seventh would not fit.
        return WidgetBuilder::Button(world, name, row, {0.0f, 0.0f}, {150.0f, 100.0f},
                                     {10.0f + 166.0f * static_cast<float>(slot), 0.0f}, caption, ButtonColor,
                                     34.0f);
    };
    MenuSceneController* owner = &menu;
    engine::Button& shop = small("ShopButton", "Shop", 0);
    // This handler needs an argument, so it is a lambda instead of a bound method. It holds an
    // object reference and looks the controller up at each press, so a press after the controller
    // is gone does nothing.
    shop.OnClick().Add([handle = engine::ObjectRef<MenuSceneController>(owner)] {
        if (MenuSceneController* controller = handle.Get()) {
            controller->OnStoreButtonClicked(ShowStoreLocations::MainMenu);
        }
    });
    menu._shopButton = shop;
    menu._shopWarning = Badge(world, shop);
    engine::Button& leaderboard = small("LeaderboardButton", "Ranks", 1);
    leaderboard.OnClick().Add(&menu, &MenuSceneController::OnLeaderboardClicked);
    menu._leaderboardButton = leaderboard;
    menu._leaderboardRankUp = Badge(world, leaderboard);
    engine::Button& guild = small("GuildButton", "Guild", 2);
    guild.OnClick().Add(&menu, &MenuSceneController::OnGuildButtonClicked);
    menu._guildButton = guild;
    menu._guildWarning = Badge(world, guild);
    // The social button isn't stored in the controller, which neither badges it nor switches it.
    small("SocialButton", "Social", 3).OnClick().Add(&menu, &MenuSceneController::OnSocialClicked);
    engine::Button& settings = small("SettingsButton", "Settings", 4);
    settings.OnClick().Add(&menu, &MenuSceneController::OnSettingButtonClicked);
    menu._settingsButton = settings;
    engine::Button& rate = small("RateUsButton", "Rate", 5);
    rate.OnClick().Add(&menu, &MenuSceneController::OnRateusButtonClicked);
    menu._rateUsButton = rate;
}

}  // namespace

// The canvas step has to come first: it creates the controller into which the three others write
// their widgets. The store address is set before any button can be pressed.
void MenuScene::Build(engine::World& world, const std::string& storeListingUrl) {
    MenuSceneController* menu = nullptr;
    engine::GameObject& canvas = Canvas(world, menu);
    menu->StoreListingUrl = storeListingUrl;
    BuildLevelArea(world, canvas, *menu);
    BuildBottomPanel(world, canvas, *menu);
    BuildTopBar(world, canvas, *menu);
}

}  // namespace quendle
