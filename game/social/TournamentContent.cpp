/*
 * Builds the widget trees of the tournament popup, its list rows, the menu's tournament button and
 * the flying brick icons in code. Register files the row and popup builders under their template
 * names and tells the popup controller which name to open, so it has to run before the first
 * popup; BuildBar places the bar on the canvas directly and registers the icon template itself.
 * The builders create widgets, store references to them in the public fields of the owning
 * component and connect the buttons. What is visible later is up to those components, which switch
 * the stored parents on and off.
 */
#include "game/social/TournamentContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/quests/CollectBrickItem.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/social/PanelTournament.h"
#include "game/social/SocialList.h"
#include "game/social/TournamentBarUI.h"
#include "game/social/TournamentItem.h"
#include "game/social/TournamentPopup.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {
namespace {

const engine::Color RowColor = engine::Color::FromBytes(58, 66, 120, 255);
// Same tone as GoldColor with an alpha of 120 out of 255, a little under half, so the row colour
// still shows through the highlight.
const engine::Color HighlightColor = engine::Color::FromBytes(246, 196, 64, 120);
const engine::Color GoldColor = engine::Color::FromBytes(246, 196, 64, 255);
const engine::Color PowerUpColor = engine::Color::FromBytes(120, 200, 255, 255);
const engine::Color ClaimColor = engine::Color::FromBytes(76, 175, 80, 255);
// Anchors are fractions of the parent with y growing upwards. Offsets under Top are therefore
// negative to move down, and those under Right negative to move left.
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 Left{0.0f, 0.5f};
constexpr engine::Vector2 Right{1.0f, 0.5f};
constexpr engine::Vector2 Middle{0.5f, 0.5f};
// Shared by the row template, the cell size given to the list and the pinned row; a row of another
// size would no longer fit the cells.
constexpr engine::Vector2 ItemSize{880.0f, 120.0f};
constexpr engine::Vector2 CardSize{960.0f, 1700.0f};

// Creates a box with an empty label and returns the text, so fixed captions can chain SetText
// while the others are stored in a field and filled at run time.
engine::Text& Caption(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 position, float fontSize,
                      engine::Color color = engine::Color::White()) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& box = WidgetBuilder::Widget(world, name, parent, anchor, size, position);
    return WidgetBuilder::Label(world, box.GetGameObject(), "", fontSize, color);
}

// An object without an image of its own, used to place several widgets together or to show and
// hide them with one switch.
engine::GameObject& Group(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                          engine::Vector2 size, engine::Vector2 position) {
    return WidgetBuilder::Widget(parent.GetWorld(), name, parent, anchor, size, position).GetGameObject();
}

// Fills an item that the caller has already added, so template rows and the pinned row look the
// same. The visuals hang below "Row", which becomes _rowParent: switching that off hides the row
// while the root and its TournamentItem stay active.
void BuildRow(engine::GameObject& root, TournamentItem& item) {
    engine::World& world = root.GetWorld();
    // Ten units less than the cell height, centred, which leaves a gap of ten between neighbouring
    // rows.
    engine::Image& row =
        WidgetBuilder::Panel(world, "Row", root, Middle, {ItemSize.x, ItemSize.y - 10.0f}, {}, RowColor);
    // The images of a row take no pointer hits, so they do not get in the way of touches meant for
    // the list.
    row.SetRaycastTarget(false);
    engine::GameObject& body = row.GetGameObject();
    item._rowParent = body;
    engine::Image& highlight = WidgetBuilder::Panel(world, "Highlight", body, Middle,
                                                    {ItemSize.x, ItemSize.y - 10.0f}, {}, HighlightColor);
    highlight.SetRaycastTarget(false);
    item._highlightImage = highlight;
    item._rankText = Caption(body, "RankText", Left, {110.0f, 90.0f}, {15.0f, 0.0f}, 46.0f);
    engine::Image& flag = WidgetBuilder::Panel(world, "Flag", body, Left, {72.0f, 48.0f}, {135.0f, 0.0f},
                                               engine::Color::White());
    flag.SetRaycastTarget(false);
    item._flagImage = flag;
    // The columns are packed into the width of 880: rank 15 to 125, flag 135 to 207, nickname 220
    // to 550, then bricks from 560 and the reward from 700. Widening one means moving its
    // neighbours and the headers in BuildPopup.
    item._nicknameText = Caption(body, "NicknameText", Left, {330.0f, 90.0f}, {220.0f, 0.0f}, 42.0f);
    item._nicknameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    item._brickAmountText = Caption(body, "BrickAmountText", Right, {130.0f, 90.0f}, {-190.0f, 0.0f}, 42.0f);
    // Gold, power-up and no reward occupy the same rectangle, so at most one of the three groups
    // may be visible at a time.
    engine::GameObject& gold = Group(body, "GoldReward", Right, {170.0f, 90.0f}, {-10.0f, 0.0f});
    item._goldRewardParent = gold;
    item._goldRewardText = Caption(gold, "GoldRewardText", Middle, {170.0f, 90.0f}, {}, 40.0f, GoldColor);
    engine::GameObject& powerUp = Group(body, "PowerUpReward", Right, {170.0f, 90.0f}, {-10.0f, 0.0f});
    item._powerUpRewardParent = powerUp;
    item._powerUpRewardText =
        Caption(powerUp, "PowerUpRewardText", Middle, {170.0f, 90.0f}, {}, 40.0f, PowerUpColor);
    engine::GameObject& none = Group(body, "NoReward", Right, {170.0f, 90.0f}, {-10.0f, 0.0f});
    item._noRewardParent = none;
    item._noRewardText = Caption(none, "NoRewardText", Middle, {170.0f, 90.0f}, {}, 40.0f);
    item._noRewardText->SetText("-");
    // A new row starts with no reward shown; filling the item has to switch the matching group on.
    for (engine::GameObject* group : {&gold, &powerUp, &none}) {
        group->SetActive(false);
    }
}

// Template builder for list rows. The root gets its RectTransform and the full cell size first,
// then the item and its visuals.
void BuildItem(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta(ItemSize);
    BuildRow(root, root.AddComponent<TournamentItem>());
}

// Lays the running and the finished view over each other at the top of the description. Nothing is
// switched off here, unlike in BuildRow, so the panel has to choose between the two parents and
// among the three reward groups.
void BuildDescription(engine::GameObject& card, PanelTournament& panel) {
    engine::GameObject& desc = Group(card, "Description", Top, {900.0f, 560.0f}, {0.0f, -240.0f});
    panel._tournamentDescParent = desc;
    engine::GameObject& running = Group(desc, "Running", Top, {900.0f, 300.0f}, {});
    panel._activeTournamentDescParent = running;
    Caption(running, "Title", Top, {900.0f, 80.0f}, {0.0f, -10.0f}, 52.0f).SetText("Break the most bricks!");
    Caption(running, "EndsIn", Top, {900.0f, 70.0f}, {0.0f, -100.0f}, 44.0f).SetText("Ends in");
    panel._tournamentTimerText =
        Caption(running, "TimerText", Top, {900.0f, 100.0f}, {0.0f, -170.0f}, 72.0f, GoldColor);

    // Taller than the running view. That one ends at 240 + 300 = 540 below the card's top, just
    // above the headers at 560, while this one reaches 800, past the headers and the start of the
    // list at 640. The positions of those two therefore suit the running view.
    engine::GameObject& finished = Group(desc, "Finished", Top, {900.0f, 560.0f}, {});
    panel._inactiveTournamentDescParent = finished;
    Caption(finished, "Title", Top, {900.0f, 80.0f}, {0.0f, -10.0f}, 52.0f).SetText("Tournament finished!");
    panel._tournamentRankText =
        Caption(finished, "RankText", Top, {900.0f, 110.0f}, {0.0f, -100.0f}, 88.0f, GoldColor);
    engine::GameObject& gold = Group(finished, "GoldReward", Top, {600.0f, 100.0f}, {0.0f, -220.0f});
    panel._goldRewardParent = gold;
    panel._goldRewardText = Caption(gold, "GoldRewardText", Middle, {600.0f, 100.0f}, {}, 64.0f, GoldColor);
    engine::GameObject& powerUp = Group(finished, "PowerUpReward", Top, {600.0f, 100.0f}, {0.0f, -220.0f});
    panel._powerUpRewardParent = powerUp;
    panel._powerUpRewardText =
        Caption(powerUp, "PowerUpRewardText", Middle, {600.0f, 100.0f}, {}, 64.0f, PowerUpColor);
    engine::GameObject& none = Group(finished, "NoReward", Top, {600.0f, 100.0f}, {0.0f, -220.0f});
    panel._noRewardParent = none;
    panel._noRewardText = Caption(none, "NoRewardText", Middle, {600.0f, 100.0f}, {}, 52.0f);
    panel._noRewardText->SetText("No reward this time");
    engine::Button& claim =
        WidgetBuilder::Button(card.GetWorld(), "ClaimButton", finished, Top, {480.0f, 140.0f},
                              {0.0f, -360.0f}, "claim", ClaimColor, 64.0f);
    // The button sits inside the card that carries the panel, so the bound pointer and its button
    // belong to the same tree.
    claim.OnClick().Add(&panel, &PanelTournament::OnClaimTournamentRewardButtonClicked);
    panel._claimRewardButton = claim.GetGameObject();
    // The label is looked up by the child name "Label" and used without a check, so that name has
    // to agree with what WidgetBuilder::Button creates.
    panel._claimRewardButtonText =
        claim.GetGameObject().GetTransform().Find("Label")->GetGameObject().GetComponent<engine::Text>();
}

// Template builder for the whole popup. TournamentPopup goes on the root and PanelTournament on
// the card, and the panel gets a reference back to the popup.
void BuildPopup(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card =
        WidgetBuilder::PopupCard(root, CardSize, WidgetBuilder::PanelColor(), "Tournament");
    auto& popup = root.AddComponent<TournamentPopup>();
    engine::Button& close = WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {100.0f, 100.0f},
                                                  {-10.0f, -10.0f}, "X", WidgetBuilder::CloseColor());
    close.OnClick().Add(&popup, &TournamentPopup::OnCloseButtonClicked);
    popup._closeButton = close.GetGameObject();

    card.AddComponent<engine::CanvasGroup>();
    auto& panel = card.AddComponent<PanelTournament>();
    panel._tournamentPopup = popup;
    BuildDescription(card, panel);
    // As wide as a row, with the offsets of the row's columns: "Player" starts at 220 like the
    // nickname, and "Bricks" and "Reward" use -190 and -10. Change them together with BuildRow.
    engine::GameObject& headers = Group(card, "Headers", Top, {880.0f, 70.0f}, {0.0f, -560.0f});
    panel._headersParent = headers;
    Caption(headers, "Rank", Left, {120.0f, 70.0f}, {15.0f, 0.0f}, 36.0f).SetText("Rank");
    Caption(headers, "Player", Left, {330.0f, 70.0f}, {220.0f, 0.0f}, 36.0f).SetText("Player");
    Caption(headers, "Bricks", Right, {130.0f, 70.0f}, {-190.0f, 0.0f}, 36.0f).SetText("Bricks");
    Caption(headers, "Reward", Right, {170.0f, 70.0f}, {-10.0f, 0.0f}, 36.0f).SetText("Reward");

    // The height and width come from a field of the panel, so the panel has to exist before the
    // list. Rows are named by template, which Register must have filed by then.
    velto::VeltoVerticalScrollRectPoolController& list = SocialList::Build(
        world, card, panel._ongoingScrollSize, {0.0f, -640.0f}, TournamentItem::TemplateName, ItemSize);
    panel._scrollList = list;
    // An extra row fixed to the list's lower edge: anchor and pivot are both bottom centre with no
    // offset, so it covers the lowest 120 units. It is built directly rather than from the
    // template and is no part of the list's pool.
    engine::RectTransform& pinned =
        WidgetBuilder::Widget(world, "PinnedRow", list.GetGameObject(), {0.5f, 0.0f}, ItemSize, {0.0f, 0.0f});
    pinned.SetPivot({0.5f, 0.0f});
    auto& pinnedItem = pinned.GetGameObject().AddComponent<TournamentItem>();
    BuildRow(pinned.GetGameObject(), pinnedItem);
    panel._tempTournamentItem = pinnedItem;

    // The loading text and the connection warning share one spot on the card and both start
    // active; the panel receives them to show one or neither.
    engine::RectTransform& preloader =
        WidgetBuilder::Widget(world, "Preloader", card, Middle, {800.0f, 120.0f}, {0.0f, -100.0f});
    WidgetBuilder::Label(world, preloader.GetGameObject(), "Loading...", 60.0f);
    panel._preloader = preloader.GetGameObject();
    engine::RectTransform& warning =
        WidgetBuilder::Widget(world, "Warning", card, Middle, {860.0f, 300.0f}, {0.0f, -100.0f});
    WidgetBuilder::Label(world, warning.GetGameObject(),
                         "No connection.\nPlease check your internet and try again.", 52.0f)
        .SetWordWrap(true);
    panel._warning = warning.GetGameObject();
}

// One name for both the registration and the bar's icon list in BuildBar, so the two cannot drift
// apart.
constexpr const char* BrickIconTemplate = "TournamentCollectBrickItem";
const engine::Color BrickColor = engine::Color::FromBytes(230, 120, 60, 255);
const engine::Color BarColor = engine::Color::FromBytes(94, 120, 220, 255);
const engine::Color WarningColor = engine::Color::FromBytes(220, 60, 60, 255);

// Template builder for one flying brick. The label starts empty, as the share of bricks it stands
// for is known only when a fly-in begins.
void BuildBrickIcon(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({48.0f, 48.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(BrickColor);
    image.SetRaycastTarget(false);
    auto& item = root.AddComponent<CollectBrickItem>();
    item._brickImage = image;
    item._brickText = WidgetBuilder::Label(root.GetWorld(), root, "", 24.0f);
}

}  // namespace

// Builds the bar with its references and returns it inactive, so the caller decides when it
// starts. The gold bar is kept by reference in the component and has to be built beforehand.
TournamentBarUI& TournamentContent::BuildBar(engine::World& world, engine::GameObject& canvas,
                                             GoldBarUI& gold) {
    WidgetBuilder::RegisterTemplate(world.Templates(), BrickIconTemplate, &BuildBrickIcon);
    engine::RectTransform& root = WidgetBuilder::Widget(world, "TournamentBarUI", canvas, {0.0f, 0.5f},
                                                        {200.0f, 200.0f}, {10.0f, 0.0f});
    auto& bar = root.GetGameObject().AddComponent<TournamentBarUI>();
    engine::Button& button = WidgetBuilder::Button(world, "TournamentBarButton", root.GetGameObject(), Middle,
                                                   {200.0f, 200.0f}, {}, "", BarColor);
    button.OnClick().Add(&bar, &TournamentBarUI::OnTournamentButtonClicked);
    bar._tournamentBarButton = button;
    engine::GameObject& face = button.GetGameObject();
    Caption(face, "Title", Top, {200.0f, 60.0f}, {0.0f, -10.0f}, 28.0f).SetText("Tournament");
    // The active and inactive looks lie on the same area at the foot of the button. Both are left
    // switched on, and the bar itself picks one according to the tournament state.
    engine::GameObject& active = Group(face, "ActiveState", {0.5f, 0.0f}, {200.0f, 80.0f}, {0.0f, 20.0f});
    bar._activeStateParent = active;
    bar._activeStateText = Caption(active, "ActiveStateText", Middle, {200.0f, 80.0f}, {}, 36.0f, GoldColor);
    engine::GameObject& inactive = Group(face, "InactiveState", {0.5f, 0.0f}, {200.0f, 80.0f}, {0.0f, 20.0f});
    bar._inactiveStateParent = inactive;
    bar._inactiveStateText = Caption(inactive, "InactiveStateText", Middle, {200.0f, 80.0f}, {}, 44.0f);
    engine::GameObject& locked = Group(face, "LockedState", Middle, {200.0f, 200.0f}, {});
    bar._lockedStateParent = locked;
    locked.SetActive(false);
    engine::Image& warning = WidgetBuilder::Panel(world, "TournamentWarning", face, {1.0f, 1.0f},
                                                  {50.0f, 50.0f}, {10.0f, 10.0f}, WarningColor);
    // The badge sticks out over the button's corner; without this it would catch taps meant for
    // the button.
    warning.SetRaycastTarget(false);
    WidgetBuilder::Label(world, warning.GetGameObject(), "!", 40.0f);
    // The bar holds the badges as RectTransform, so the component is fetched from the image's
    // object.
    bar._tournamentWarning = warning.GetComponent<engine::RectTransform>();
    warning.GetGameObject().SetActive(false);
    engine::Image& rankUp = WidgetBuilder::Panel(world, "TournamentRankUp", face, {0.0f, 1.0f},
                                                 {50.0f, 50.0f}, {-10.0f, 10.0f}, GoldColor);
    rankUp.SetRaycastTarget(false);
    bar._tournamentRankUp = rankUp.GetComponent<engine::RectTransform>();
    rankUp.GetGameObject().SetActive(false);
    // A child of the bar's root rather than of the button, 420 units to the right of the middle.
    // Switching this parent off hides the container and the icons in it together.
    engine::RectTransform& flyIn = WidgetBuilder::Widget(
        world, "CollectBrickItemParent", root.GetGameObject(), Middle, {200.0f, 200.0f}, {420.0f, 0.0f});
    bar._collectBrickItemParent = flyIn.GetGameObject();
    bar._collectBrickItemContainer =
        WidgetBuilder::Stretched(world, "Container", flyIn.GetGameObject()).GetGameObject();
    flyIn.GetGameObject().SetActive(false);
    // Every index gets the same template. Taking the count from MaxBrickIcons keeps the list long
    // enough when that constant changes.
    bar._collectBrickItems.assign(TournamentBarUI::MaxBrickIcons, BrickIconTemplate);
    bar._goldBarUI = gold;
    // Switched off last, when the fields above are set, so activating the bar later finds it fully
    // wired.
    root.GetGameObject().SetActive(false);
    return bar;
}

// Stores the builders under their names and builds no popup yet. The row template is needed as
// well as the popup's, because the popup's list refers to its rows by name.
void TournamentContent::Register(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    WidgetBuilder::RegisterTemplate(templates, TournamentItem::TemplateName, &BuildItem);
    WidgetBuilder::RegisterTemplate(templates, TournamentPopup::TemplateName, &BuildPopup);
    popups.TournamentPopup = TournamentPopup::TemplateName;
}

}  // namespace quendle
