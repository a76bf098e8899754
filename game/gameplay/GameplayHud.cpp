/*
 * Builds the gameplay HUD in code: one canvas with a stretched top and bottom panel, and the
 * widgets on them. Widget, Label and ButtonWidget do the layout, and Build hands the finished
 * pieces to the components that use them later: the UI component, the scene, the level-end flow
 * and the field. Campaign and endless widgets are built together and some start switched off, so
 * the mode is not decided here. Object names matter, since the gameplay tests find widgets by
 * their path.
 */
#include "game/gameplay/GameplayHud.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/field/LevelController.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/GameplayBrickBarUI.h"
#include "game/gameplay/GameplayProgressBar.h"
#include "game/gameplay/GameplayUI.h"
#include "game/gameplay/GameplayUltrawideScaler.h"
#include "game/gameplay/InfinityHighScoreTopPanel.h"
#include "game/gameplay/LevelEndFlow.h"
#include "game/gameplay/PowerUpUI.h"
#include "game/gameplay/UltraWideScreenScaler.h"
#include "game/meta/powerups/PowerUpController.h"
#include "web3/OmnaraWidgetBase.h"

namespace quendle {
namespace {

// Widget sizes and positions below are in units of this 1080 by 1920 screen, which the canvas
// scaler maps to the real one. The ultra-wide variant keeps the width, so the same horizontal
// layout fits, and adds 420 units of height.
constexpr engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};
constexpr engine::Vector2 UltraWideReferenceResolution{1080.0f, 2340.0f};
// The level numbers stand 110 beyond either end of the bar: at this width the next-level number
// ends 22 short of the brick bar on the 1080-wide reference screen.
constexpr float ProgressBarWidth = 320.0f;
constexpr engine::Color PanelColor{0.13f, 0.15f, 0.3f, 1.0f};
constexpr engine::Color ButtonColor{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color FillColor{0.3f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color BrickIconColor{0.9f, 0.35f, 0.3f, 1.0f};

// Both anchors and the pivot get the same point, so the position is the distance between that
// point of the widget and the same point of its parent, and the size is taken as it is. Anchor {0,
// 1} with position {28, -28} thus leaves 28 units to the left of the widget and 28 above it.
engine::RectTransform& Widget(engine::World& world, std::string name, engine::GameObject& parent,
                              engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
    auto& rect = world.CreateObject(std::move(name), &parent).AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A text that fills its parent. It takes no raycasts, so a tap on a button's caption reaches the
// image of the button behind it. Callers may pass an empty text and keep the returned reference to
// fill it in later.
engine::Text& Label(engine::World& world, engine::GameObject& parent, std::string text, float size) {
    auto& rect = world.CreateObject("Label", &parent).AddComponent<engine::RectTransform>();
    rect.StretchToParent();
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

// The image comes with the button because it is what a tap hits: the caption on top lets taps
// through.
engine::Button& ButtonWidget(engine::World& world, std::string name, engine::GameObject& parent,
                             engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                             std::string text) {
    engine::RectTransform& rect = Widget(world, std::move(name), parent, anchor, size, position);
    rect.GetGameObject().AddComponent<engine::Image>().SetColor(ButtonColor);
    Label(world, rect.GetGameObject(), std::move(text), 48.0f).SetColor(engine::Color::Black());
    return rect.GetGameObject().AddComponent<engine::Button>();
}

// One power-up button: its picture with the stock under it, or the lock with the unlocking level.
void BuildPowerUpButton(engine::World& world, engine::GameObject& group, GamePlaySceneController& scene,
                        PowerUpTypes type, engine::Vector2 position) {
    const std::string name = "PowerUp" + PowerUpController::TypeName(type);
    engine::RectTransform& rect = Widget(world, name, group, {0.5f, 0.5f}, {240.0f, 140.0f}, position);
    engine::GameObject& object = rect.GetGameObject();
    // The button's own frame stays up in both looks; the lock hides only the picture above it.
    object.AddComponent<engine::Image>().SetColor(PanelColor);
    engine::Button& button = object.AddComponent<engine::Button>();
    auto& ui = object.AddComponent<PowerUpUI>();
    ui._gamePlaySceneController = scene;
    ui._powerUpType = type;
    // A child of its own, so it can be hidden together with its caption while the button object
    // and its frame stay active. It takes no raycasts, as the frame behind it receives the taps.
    engine::RectTransform& picture = Widget(world, "Picture", object, {0.5f, 0.5f}, {240.0f, 140.0f}, {});
    engine::Image& image = picture.GetGameObject().AddComponent<engine::Image>();
    image.SetColor(ButtonColor);
    image.SetRaycastTarget(false);
    ui._powerUpImage = image;
    ui._powerUpEnabledColor = ButtonColor;
    ui._usePowerUpButton = button;
    button.OnClick().Add(&ui, &PowerUpUI::OnPowerUpButtonClicked);
    Label(world, picture.GetGameObject(), PowerUpController::TypeName(type), 34.0f)
        .SetColor(engine::Color::Black());
    // Pivot and anchor are the top right corner, so an offset of 10 in both directions lets the
    // stock badge stick out of the frame. The text stays empty until PowerUpUI writes it.
    engine::RectTransform& amount =
        Widget(world, "Amount", object, {1.0f, 1.0f}, {70.0f, 70.0f}, {10.0f, 10.0f});
    amount.GetGameObject().AddComponent<engine::Image>().SetColor(PanelColor);
    ui._powerUpAmountTransform = amount.GetGameObject();
    ui._powerUpAmountText = Label(world, amount.GetGameObject(), "", 40.0f);
    engine::RectTransform& price =
        Widget(world, "Price", object, {0.5f, 0.0f}, {200.0f, 50.0f}, {0.0f, -50.0f});
    ui._powerUpPriceTransform = price.GetGameObject();
    ui._powerUpPriceText = Label(world, price.GetGameObject(), "", 36.0f);
    // As large as the frame and created after the picture, so it is drawn over the picture while
    // both are active.
    engine::RectTransform& lock = Widget(world, "Lock", object, {0.5f, 0.5f}, {240.0f, 140.0f}, {});
    lock.GetGameObject().AddComponent<engine::Image>().SetColor(PanelColor);
    ui._lockImage = lock.GetGameObject();
    ui._powerUpRequiredLevelText = Label(world, lock.GetGameObject(), "", 44.0f);
    engine::RectTransform& hint =
        Widget(world, "UsageWarning", object, {0.0f, 1.0f}, {50.0f, 50.0f}, {-10.0f, 10.0f});
    hint.GetGameObject().AddComponent<engine::Image>().SetColor(BrickIconColor);
    ui._powerUpUsageWarning = hint;
}

}  // namespace

// Order counts for the caller: scene.BallVolley is read and scene.LevelEndFlow dereferenced, so
// both must be set before this runs, and the camera must already be in the world to be found.
void GameplayHud::Build(engine::World& world, GamePlaySceneController& scene, LevelController& field) {
    engine::GameObject& canvasObject = world.CreateObject("GameplayCanvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    auto& ui = canvasObject.AddComponent<GameplayUI>();
    ui._gamePlaySceneController = scene;
    ui._ballVolley = scene.BallVolley;
    auto& wide = canvasObject.AddComponent<UltraWideScreenScaler>();
    wide.CanvasScaler = scaler;
    wide.UltraWideReferanceResolution = UltraWideReferenceResolution;
    // The panels fill the canvas, so a widget anchored to a panel's corner sits at the canvas's
    // corner as long as the panel itself is not moved.
    const auto stretched = [&](const char* name) -> engine::RectTransform& {
        auto& rect = world.CreateObject(name, &canvasObject).AddComponent<engine::RectTransform>();
        rect.StretchToParent();
        return rect;
    };
    engine::RectTransform& topPanel = stretched("TopPanel");
    engine::RectTransform& bottomPanel = stretched("BottomPanel");
    engine::GameObject& top = topPanel.GetGameObject();
    engine::GameObject& bottom = bottomPanel.GetGameObject();
    auto& adapter = canvasObject.AddComponent<GameplayUltrawideScaler>();
    // A world without an object of this name leaves the adapter's camera unset; the HUD is still
    // built.
    if (engine::GameObject* camera = world.Find("Main Camera")) {
        adapter.GameplayCamera = camera->GetComponent<engine::Camera>();
    }
    adapter.TopPanel = topPanel;
    adapter.BottomPanel = bottomPanel;

    engine::Button& pause =
        ButtonWidget(world, "PauseButton", top, {0.0f, 1.0f}, {120.0f, 120.0f}, {28.0f, -28.0f}, "II");
    pause.OnClick().Add(&ui, &GameplayUI::OnPauseButtonClicked);
    ui._pauseButtonRectTransform = pause.GetComponent<engine::RectTransform>();

    // The progress bar's mask is laid out at the bar's share of its reference size.
    engine::RectTransform& progress =
        Widget(world, "GameplayProgressBar", top, {0.5f, 1.0f}, {ProgressBarWidth, 64.0f}, {0.0f, -28.0f});
    progress.GetGameObject().AddComponent<engine::Image>().SetColor(PanelColor);
    auto& bar = progress.GetGameObject().AddComponent<GameplayProgressBar>();
    engine::RectTransform& mask = Widget(world, "ProgressMask", progress.GetGameObject(), {0.0f, 0.5f},
                                         GameplayProgressBar::MaskSize(1, 1), {0.0f, 0.0f});
    // The mask's own size is in the units of MaskSize, so the horizontal scale is 320 divided by
    // the width of MaskSize(1, 0). A mask of just that width therefore covers the bar's 320 units,
    // and a change to ProgressBarWidth carries over by itself.
    mask.GetTransform().SetLocalScale(
        {ProgressBarWidth / GameplayProgressBar::MaskSize(1, 0).x, 0.25f, 1.0f});
    mask.GetGameObject().AddComponent<engine::Image>().SetColor(FillColor);
    bar.ProgressMask = mask;
    bar.CurrentLevelText = Label(world,
                                 Widget(world, "CurrentLevel", progress.GetGameObject(), {0.0f, 0.5f},
                                        {120.0f, 64.0f}, {-110.0f, 0.0f})
                                     .GetGameObject(),
                                 "", 44.0f);
    // Its right edge lies at 540 + 160 + 110 = 810 on the 1080-wide screen. The brick bar starts
    // at 1080 - 28 - 220 = 832, which gives the gap of 22 named above.
    bar.NextLevelText = Label(
        world,
        Widget(world, "NextLevel", progress.GetGameObject(), {1.0f, 0.5f}, {120.0f, 64.0f}, {110.0f, 0.0f})
            .GetGameObject(),
        "", 44.0f);
    engine::Image& nextBall =
        Widget(world, "NextLevelBall", progress.GetGameObject(), {1.0f, 0.5f}, {64.0f, 64.0f}, {0.0f, 0.0f})
            .GetGameObject()
            .AddComponent<engine::Image>();
    nextBall.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    bar.NextLevelBall = nextBall;
    // Starts hidden, like the high-score panel below. The two share the top centre, so they would
    // cover each other if both were switched on.
    progress.GetGameObject().SetActive(false);
    scene.GameplayProgressBar = bar;
    ui._progressBarRectTransform = progress;

    engine::RectTransform& brickBar =
        Widget(world, "GameplayBrickBar", top, {1.0f, 1.0f}, {220.0f, 90.0f}, {-28.0f, -24.0f});
    brickBar.GetGameObject().AddComponent<engine::Image>().SetColor(PanelColor);
    auto& bricks = brickBar.GetGameObject().AddComponent<GameplayBrickBarUI>();
    engine::RectTransform& icon =
        Widget(world, "BrickIcon", brickBar.GetGameObject(), {0.0f, 0.5f}, {70.0f, 70.0f}, {10.0f, 0.0f});
    auto& iconImage = icon.GetGameObject().AddComponent<engine::Image>();
    iconImage.SetColor(BrickIconColor);
    iconImage.SetRaycastTarget(false);
    bricks._brickIconRectTransform = icon;
    engine::RectTransform& amount =
        Widget(world, "BrickAmount", brickBar.GetGameObject(), {1.0f, 0.5f}, {130.0f, 90.0f}, {-6.0f, 0.0f});
    bricks._brickAmountText = Label(world, amount.GetGameObject(), "0", 44.0f);
    bricks._collectBrickItemContainer = world.CreateObject("CollectBrickItems");
    // The field and the level-end flow get the same bar, so bricks broken during play and the
    // level's end act on one display.
    field.BrickBar = &bricks;
    scene.LevelEndFlow->GameplayBrickBarUI = bricks;
    ui._brickBarRectTransform = brickBar;

    engine::RectTransform& highScore =
        Widget(world, "InfinityHighScoreTopPanel", top, {0.5f, 1.0f}, {700.0f, 150.0f}, {0.0f, 3.0f});
    highScore.GetGameObject().AddComponent<engine::Image>().SetColor(PanelColor);
    auto& panel = highScore.GetGameObject().AddComponent<InfinityHighScoreTopPanel>();
    panel._bestScoreText = Label(
        world,
        Widget(world, "BestScore", highScore.GetGameObject(), {0.0f, 0.5f}, {330.0f, 120.0f}, {10.0f, 0.0f})
            .GetGameObject(),
        "0", 48.0f);
    panel._currentScoreText = Label(world,
                                    Widget(world, "CurrentScore", highScore.GetGameObject(), {1.0f, 0.5f},
                                           {330.0f, 120.0f}, {-10.0f, 0.0f})
                                        .GetGameObject(),
                                    "1", 64.0f);
    highScore.GetGameObject().SetActive(false);
    scene.InfinityHighScoreTopPanel = panel;
    ui._highScorePanelRectTransform = highScore;

    // The progress bar ends 92 below the top edge (28 + 64), so this sign starts 18 under it. It
    // ends at 180, and the next widget starts at 200.
    engine::RectTransform& speed =
        Widget(world, "TimeSpeed", top, {0.5f, 1.0f}, {200.0f, 70.0f}, {0.0f, -110.0f});
    Label(world, speed.GetGameObject(), ">>", 56.0f).SetColor(ButtonColor);
    speed.GetGameObject().SetActive(false);
    ui._timeSpeedAnimator = speed.GetGameObject();

    // The web3 SDK's top-side widget; empty until the SDK fills it.
    engine::RectTransform& omnara =
        Widget(world, "OmnaraTopSideWidget", top, {0.5f, 1.0f}, {600.0f, 90.0f}, {0.0f, -200.0f});
    scene.OmnaraTopSideWidget = omnara.GetGameObject().AddComponent<omnara::OmnaraTopSideWidget>();

    // Same place and size as the power-up row below, since the two rows take turns there. The
    // height of 24 is the resting place without a banner. The canvas group lets the row be faded
    // or blocked as one.
    engine::RectTransform& mechanics =
        Widget(world, "GameMechanicButtons", bottom, {0.5f, 0.0f}, {900.0f, 160.0f}, {0.0f, 24.0f});
    ui._gameMechanicButtonsCanvasGroup = mechanics.GetGameObject().AddComponent<engine::CanvasGroup>();
    engine::Button& recall = ButtonWidget(world, "CollectBallButton", mechanics.GetGameObject(), {0.0f, 0.5f},
                                          {400.0f, 140.0f}, {0.0f, 0.0f}, "Recall");
    recall.OnClick().Add(&ui, &GameplayUI::OnCollectBallButtonClicked);
    ui._collectBallButton = recall;
    engine::Button& speedUp = ButtonWidget(world, "SpeedButton", mechanics.GetGameObject(), {1.0f, 0.5f},
                                           {400.0f, 140.0f}, {0.0f, 0.0f}, "Speed x2");
    speedUp.OnClick().Add(&ui, &GameplayUI::OnSpeedButtonClicked);
    ui._speedButton = speedUp;

    engine::RectTransform& powerUps =
        Widget(world, "PowerUpButtons", bottom, {0.5f, 0.0f}, {900.0f, 160.0f}, {0.0f, 24.0f});
    ui._powerUpButtonsCanvasGroup = powerUps.GetGameObject().AddComponent<engine::CanvasGroup>();
    const PowerUpTypes types[] = {PowerUpTypes::Thunder, PowerUpTypes::DoubleBalls,
                                  PowerUpTypes::RandomLaser};
    // The offsets come out as -300, 0 and 300. Buttons 240 wide leave gaps of 60, and the outer
    // edges at 420 from the centre stay inside the row's half width of 450. The array's order is
    // the order from left to right.
    for (int i = 0; i < 3; ++i) {
        BuildPowerUpButton(world, powerUps.GetGameObject(), scene, types[i],
                           {(static_cast<float>(i) - 1.0f) * 300.0f, 0.0f});
    }
}

}  // namespace quendle
