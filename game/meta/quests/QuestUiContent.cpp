/*
 * Builds the quest part of the menu in code: the chest popup, the flying coin and brick icons, the
 * gold bar and the two quest widgets. AddTemplates registers the popup and the icons under names,
 * from which they are created later, while the Build methods create their widgets at once under a
 * given parent. Each builder adds the component first and then fills its references with the
 * objects it creates. Parts that belong to a later state, such as reward rows, claim buttons and
 * fly-in layers, start inactive and are switched on by the components.
 */
#include "game/meta/quests/QuestUiContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/quests/CollectBrickItem.h"
#include "game/meta/quests/DestroyBricksQuestUI.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/meta/quests/QuestRewardPopup.h"
#include "game/meta/quests/ReachLevelQuestUI.h"

namespace quendle {
namespace {

const engine::Color PanelColor = WidgetBuilder::PanelColor();
const engine::Color GoldColor = engine::Color::FromBytes(250, 196, 50, 255);
const engine::Color BrickColor = engine::Color::FromBytes(230, 90, 77, 255);
const engine::Color ClaimColor = engine::Color::FromBytes(94, 196, 96, 255);
const engine::Color CloseColor = WidgetBuilder::CloseColor();
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 QuestSize{160.0f, 60.0f};

// The shared body of both flying icons. It takes no raycasts, so an icon passing over a button
// doesn't catch the press.
void Icon(engine::GameObject& root, engine::Color color) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({40.0f, 40.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
}

void BuildBrickIcon(engine::GameObject& root) {
    Icon(root, BrickColor);
    auto& item = root.AddComponent<CollectBrickItem>();
    // Icon has just added this image, so the lookup can be dereferenced without a test; calling
    // Icon later would break that.
    item._brickImage = *root.GetComponent<engine::Image>();
    item._brickText = WidgetBuilder::Label(root.GetWorld(), root, "", 24.0f);
}

// Makes one reward line at height y from the middle of its parent and returns it, handing its
// label back through `text`. The line starts hidden with an empty label, as the popup decides on
// opening which lines to show and what they say.
engine::GameObject& Row(engine::World& world, engine::GameObject& parent, const char* name, float y,
                        engine::ObjectRef<engine::Text>& text) {
    engine::RectTransform& row =
        WidgetBuilder::Widget(world, name, parent, Centre, {700.0f, 90.0f}, {0.0f, y});
    text = WidgetBuilder::Label(world, row.GetGameObject(), "", 64.0f);
    row.GetGameObject().SetActive(false);
    return row.GetGameObject();
}

void BuildQuestReward(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    root.AddComponent<engine::RectTransform>().StretchToParent();
    // This group sits on the popup's root and is a different one from the group on Rewards below,
    // which is the one the popup fades.
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<QuestRewardPopup>();
    engine::GameObject& card =
        WidgetBuilder::Panel(world, "Body", root, Centre, {900.0f, 1200.0f}, {}, PanelColor).GetGameObject();
    // The closed chest lies in the middle of the card, where the reward rows will appear. On
    // opening it slides to -350, beyond the lowest row at -120.
    popup._chestImage = *WidgetBuilder::Panel(world, "Chest", card, Centre, {300.0f, 260.0f}, {}, GoldColor)
                             .GetComponent<engine::RectTransform>();
    // Stretched over the whole card, so row heights count from the same centre as the chest's
    // position. Fading this one group fades every row in it.
    engine::RectTransform& rewards = WidgetBuilder::Stretched(world, "Rewards", card);
    popup._rewardsCanvasGroup = rewards.GetGameObject().AddComponent<engine::CanvasGroup>();
    engine::GameObject& group = rewards.GetGameObject();
    popup._lifeRewardRectTransform = Row(world, group, "LifeReward", 380.0f, popup._lifeRewardText);
    popup._infiniteLifeRewardRectTransform =
        Row(world, group, "InfiniteLifeReward", 280.0f, popup._infiniteLifeRewardText);
    popup._goldRewardRectTransform = Row(world, group, "GoldReward", 180.0f, popup._goldRewardText);
    // Continues the spacing of 100 from the rows above: the three rows land at 80, -20 and -120,
    // and a row height of 90 leaves a gap of 10 between them.
    for (int i = 0; i < 3; ++i) {
        // A fresh reference for each turn. Row fills it in before it is stored, which keeps the
        // rows and their texts at the same index, as the popup expects.
        engine::ObjectRef<engine::Text> text;
        popup._powerUpRewardsRectTransform.emplace_back(Row(world, group,
                                                            ("PowerUpReward" + std::to_string(i)).c_str(),
                                                            80.0f - 100.0f * static_cast<float>(i), text));
        popup._powerUpRewardsText.push_back(text);
    }
    engine::Button& claim = WidgetBuilder::Button(world, "ClaimRewardButton", card, {0.5f, 0.0f},
                                                  {500.0f, 160.0f}, {0.0f, 60.0f}, "", ClaimColor, 64.0f);
    claim.OnClick().Add(&popup, &QuestRewardPopup::OnClaimRewardButtonClicked);
    popup._claimRewardButton = claim;
    // The button is created with an empty caption, and its label is looked up here so that the
    // popup can write "open" and later "claim" on it.
    popup._claimRewardText = claim.GetGameObject().GetComponentInChildren<engine::Text>();
    WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {140.0f, 140.0f}, {-20.0f, -20.0f}, "X",
                          CloseColor, 80.0f)
        .OnClick()
        .Add(&popup, &QuestRewardPopup::OnCloseButtonClicked);
}

// The wait and open states of a quest widget, its progress text and its claim button.
template <class Widget>
void BuildQuestStates(engine::World& world, engine::GameObject& object, Widget& ui,
                      engine::ObjectRef<engine::Text>& text) {
    // The wait state is left active and the claim button is hidden below, so a new widget shows
    // its progress until its component arranges it otherwise.
    engine::RectTransform& wait = WidgetBuilder::Stretched(world, "WaitState", object);
    ui._waitStateRectTransform = wait.GetGameObject();
    // Returned through a parameter because the two widgets keep their progress text in fields of
    // different names. The other fields set here have the same names in both, which is what lets
    // one template serve them.
    text = WidgetBuilder::Label(world, wait.GetGameObject(), "", 32.0f);
    engine::Button& claim = WidgetBuilder::Button(world, "ClaimRewardButton", object, Centre, QuestSize, {},
                                                  "Claim!", ClaimColor, 36.0f);
    ui._claimRewardButton = claim;
    // The claim button itself is the open state, so switching that state on or off shows or hides
    // the button with it.
    ui._openStateRectTransform = claim.GetGameObject();
    claim.GetGameObject().SetActive(false);
    claim.OnClick().Add(&ui, &Widget::OnClaimRewardButtonClicked);
}

}  // namespace

// Registers the builders by name. The gold bar and the brick widget store the icon names built
// below and the popup controller stores the chest's, so a name must be the same in both places for
// the object to be created.
void QuestUiContent::AddTemplates(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    WidgetBuilder::RegisterTemplate(templates, QuestRewardTemplate, &BuildQuestReward);
    // The coin needs no component of its own, as GoldBarUI moves and scales it from outside; the
    // brick icon carries a CollectBrickItem and so has its own builder.
    WidgetBuilder::RegisterTemplate(templates, CollectGoldItemTemplate,
                                    [](engine::GameObject& root) { Icon(root, GoldColor); });
    WidgetBuilder::RegisterTemplate(templates, CollectQuestBrickItemTemplate, &BuildBrickIcon);
    popups.QuestRewardPopup = QuestRewardTemplate;
}

GoldBarUI& QuestUiContent::BuildGoldBar(engine::World& world, engine::GameObject& parent,
                                        engine::Vector2 position) {
    engine::GameObject& bar =
        WidgetBuilder::Panel(world, "GoldBarUI", parent, {1.0f, 1.0f}, {300.0f, 110.0f}, position, PanelColor)
            .GetGameObject();
    auto& ui = bar.AddComponent<GoldBarUI>();
    ui._collectGoldItemPrefab = CollectGoldItemTemplate;
    engine::Image& coin =
        WidgetBuilder::Panel(world, "GoldImage", bar, {0.0f, 0.5f}, {80.0f, 80.0f}, {10.0f, 0.0f}, GoldColor);
    coin.SetRaycastTarget(false);
    // This icon is both the target the coins fly to and the one that shakes when they land.
    // Without it GoldBarUI counts the coins as landed without showing any flight.
    ui._goldImage = *coin.GetComponent<engine::RectTransform>();
    engine::RectTransform& amount =
        WidgetBuilder::Widget(world, "GoldAmount", bar, {0.0f, 0.5f}, {140.0f, 90.0f}, {95.0f, 0.0f});
    ui._goldText = WidgetBuilder::Label(world, amount.GetGameObject(), "", 48.0f);
    engine::Button& add = WidgetBuilder::Button(world, "GoldAddButton", bar, {1.0f, 0.5f}, {60.0f, 60.0f},
                                                {-10.0f, 0.0f}, "+", ClaimColor, 52.0f);
    // The click has to pass a store location, so it goes through a lambda instead of a bound
    // method. The lambda holds a reference it can test, as the button's handler might outlast the
    // bar component.
    const engine::ObjectRef<GoldBarUI> handle(ui);
    add.OnClick().Add([handle] {
        if (GoldBarUI* owner = handle.Get()) {
            owner->OnGoldButtonClicked(ShowStoreLocations::MainMenu);
        }
    });
    // This layer holds the "+" amount and the container for the coins, so one switch shows or
    // hides the whole fly-in. CollectCoin turns it on and Finish turns it off.
    engine::RectTransform& collect = WidgetBuilder::Stretched(world, "CollectGold", bar);
    ui._collectGoldItemParent = collect.GetGameObject();
    engine::RectTransform& plus = WidgetBuilder::Widget(world, "CollectGoldAmount", collect.GetGameObject(),
                                                        {0.5f, 0.0f}, {200.0f, 60.0f}, {});
    ui._collectGoldAmountText = WidgetBuilder::Label(world, plus.GetGameObject(), "", 44.0f);
    // Coins are spawned as children of this container, at random offsets of up to 20 on each axis
    // from its origin.
    ui._collectGoldItemContainer =
        WidgetBuilder::Stretched(world, "CollectGoldItems", collect.GetGameObject()).GetGameObject();
    collect.GetGameObject().SetActive(false);
    return ui;
}

ReachLevelQuestUI& QuestUiContent::BuildReachLevelQuest(engine::World& world, engine::GameObject& parent,
                                                        engine::Vector2 position, GoldBarUI& gold,
                                                        LifeBarUI& lives) {
    engine::Image& panel = WidgetBuilder::Panel(world, "ReachLevelQuestUI", parent, {0.0f, 1.0f}, QuestSize,
                                                position, PanelColor);
    engine::GameObject& object = panel.GetGameObject();
    auto& ui = object.AddComponent<ReachLevelQuestUI>();
    // The widget needs both bars to pass them on to the claim, which freezes them and then flies
    // the rewards in. They must therefore exist before the quest widgets are built.
    ui._goldBarUI = gold;
    ui._lifeBarUI = lives;
    // The fill is created at the full size of the panel; showing the real progress is left to the
    // widget.
    engine::Image& fill =
        WidgetBuilder::Panel(world, "LevelProgress", object, Centre, QuestSize, {}, ClaimColor);
    fill.SetRaycastTarget(false);
    ui._levelProgressImage = fill;
    BuildQuestStates(world, object, ui, ui._levelProgressText);
    return ui;
}

DestroyBricksQuestUI& QuestUiContent::BuildDestroyBricksQuest(engine::World& world,
                                                              engine::GameObject& parent,
                                                              engine::Vector2 position, GoldBarUI& gold,
                                                              LifeBarUI& lives) {
    engine::Image& panel = WidgetBuilder::Panel(world, "DestroyBricksQuestUI", parent, {1.0f, 1.0f},
                                                QuestSize, position, PanelColor);
    engine::GameObject& object = panel.GetGameObject();
    auto& ui = object.AddComponent<DestroyBricksQuestUI>();
    ui._goldBarUI = gold;
    ui._lifeBarUI = lives;
    engine::Image& fill =
        WidgetBuilder::Panel(world, "DestroyProgress", object, Centre, QuestSize, {}, BrickColor);
    fill.SetRaycastTarget(false);
    // The image and the transform set next belong to the same fill object, so a change to one
    // shows on the other.
    ui._destroyProgressImage = fill;
    ui._destroyProgressRectTransform = *fill.GetComponent<engine::RectTransform>();
    // Created after the fill, like in the other quest widget, with the progress text and the claim
    // button as siblings of the fill under the panel.
    BuildQuestStates(world, object, ui, ui._destroyProgressText);
    engine::RectTransform& collect = WidgetBuilder::Stretched(world, "CollectBricks", object);
    ui._collectBrickItemParent = collect.GetGameObject();
    // Offset by -50 from the widget's lower edge, so that the amount stays clear of the progress
    // text in the middle.
    engine::RectTransform& plus = WidgetBuilder::Widget(world, "CollectBrickAmount", collect.GetGameObject(),
                                                        {0.5f, 0.0f}, {160.0f, 50.0f}, {0.0f, -50.0f});
    ui._collectBrickAmountText = WidgetBuilder::Label(world, plus.GetGameObject(), "", 36.0f);
    ui._collectBrickItemContainer =
        WidgetBuilder::Stretched(world, "CollectBrickItems", collect.GetGameObject()).GetGameObject();
    // One entry per icon, so five with the present MaxIcons, each naming the same brick template.
    // Tying the loop to the constant keeps the list as long as the widget's limit.
    for (int i = 0; i < DestroyBricksQuestUI::MaxIcons; ++i) {
        ui._collectBrickItems.emplace_back(CollectQuestBrickItemTemplate);
    }
    // Hidden until a fly-in, so that neither the amount nor the icon container shows while the
    // widget is idle.
    collect.GetGameObject().SetActive(false);
    return ui;
}

}  // namespace quendle
