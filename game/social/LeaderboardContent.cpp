/*
 * Builds two object trees in code, the leaderboard popup and one place of its list, and registers
 * them as templates. Each builder adds the components to the tree and hands them references to the
 * parts they later change. PanelLeaderboard goes on the popup's card, above the list, because a
 * list place finds its panel by searching its parents. Register connects the builders to their
 * names and tells the popup controller which name to open.
 */
#include "game/social/LeaderboardContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/popups/PopupController.h"
#include "game/social/LeaderboardItem.h"
#include "game/social/LeaderboardPopup.h"
#include "game/social/PanelLeaderboard.h"
#include "game/social/SocialList.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {
namespace {

// The row colour is opaque, while the highlight has an alpha of 120 out of 255, so the row's
// colour still shows through it.
const engine::Color RowColor = engine::Color::FromBytes(58, 66, 120, 255);
const engine::Color HighlightColor = engine::Color::FromBytes(246, 196, 64, 120);
const engine::Color TabColor = engine::Color::FromBytes(94, 120, 220, 255);
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 Left{0.0f, 0.5f};
constexpr engine::Vector2 Right{1.0f, 0.5f};
// Used for the place template and again for the list's place size in BuildPopup; the two have to
// agree, or places would overlap or leave gaps.
constexpr engine::Vector2 ItemSize{880.0f, 120.0f};
constexpr engine::Vector2 CardSize{960.0f, 1650.0f};

// Wraps a label in its own anchored box, so that the position belongs to the box and the alignment
// to the text. The text starts empty because LeaderboardItem::Init writes the values.
engine::Text& Caption(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 position, float fontSize,
                      engine::TextAnchor alignment) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& box = WidgetBuilder::Widget(world, name, parent, anchor, size, position);
    engine::Text& text = WidgetBuilder::Label(world, box.GetGameObject(), "", fontSize);
    text.SetAlignment(alignment);
    return text;
}

// Makes one place with two sibling groups under the root, the row and the separator.
// LeaderboardItem switches between them, so whatever belongs to a row has to hang below the row's
// object to disappear with it.
void BuildItem(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Anchored to the bottom centre, since the list grows upward from place 0.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta(ItemSize);
    auto& item = root.AddComponent<LeaderboardItem>();

    // The panel is 10 units lower than the place, 110 of 120, which leaves a visible gap between
    // neighbouring rows.
    engine::Image& row = WidgetBuilder::Panel(world, "Row", root, {0.5f, 0.5f},
                                              {ItemSize.x, ItemSize.y - 10.0f}, {}, RowColor);
    // The row's images are decoration and take no pointer hits, so they don't catch touches
    // themselves.
    row.SetRaycastTarget(false);
    engine::GameObject& body = row.GetGameObject();
    item._rowParent = body;
    engine::Image& highlight = WidgetBuilder::Panel(world, "Highlight", body, {0.5f, 0.5f},
                                                    {ItemSize.x, ItemSize.y - 10.0f}, {}, HighlightColor);
    highlight.SetRaycastTarget(false);
    item._highlightImage = highlight;
    constexpr auto Middle = engine::TextAnchor::MiddleCenter;
    constexpr auto MiddleLeft = engine::TextAnchor::MiddleLeft;
    item._rankText = Caption(body, "RankText", Left, {120.0f, 90.0f}, {20.0f, 0.0f}, 48.0f, Middle);
    engine::Image& flag = WidgetBuilder::Panel(world, "Flag", body, Left, {72.0f, 48.0f}, {150.0f, 0.0f},
                                               engine::Color::White());
    flag.SetRaycastTarget(false);
    item._flagImage = flag;
    item._nicknameText =
        Caption(body, "NicknameText", Left, {360.0f, 90.0f}, {240.0f, 0.0f}, 44.0f, MiddleLeft);
    // Parts anchored on the right use negative x offsets, which move them inward from the row's
    // right edge.
    item._currentLevelText =
        Caption(body, "CurrentLevelText", Right, {130.0f, 90.0f}, {-170.0f, 0.0f}, 44.0f, Middle);
    engine::RectTransform& score =
        WidgetBuilder::Widget(world, "HighScore", body, Right, {150.0f, 90.0f}, {-15.0f, 0.0f});
    // The score's box is kept apart from its text, so Init can hide the whole group for players
    // below the last level.
    item._highScoreParent = score.GetGameObject();
    item._highScoreText =
        Caption(score.GetGameObject(), "HighScoreText", {0.5f, 0.5f}, {150.0f, 90.0f}, {}, 40.0f, Middle);

    // A child of the root and not of the row: hiding the row must leave the separator able to
    // show.
    engine::RectTransform& separator = WidgetBuilder::Stretched(world, "Separator", root);
    WidgetBuilder::Label(world, separator.GetGameObject(), ". . .", 56.0f);
    item._separatorParent = separator.GetGameObject();
    // A fresh place starts with its row group visible and the separator hidden, until Setup
    // decides what it shows.
    separator.GetGameObject().SetActive(false);
}

// Makes the card with its close button, two tabs, list, loading text and warning. The popup
// component sits on the root and handles closing; the panel sits on the card and handles the
// contents.
void BuildPopup(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card =
        WidgetBuilder::PopupCard(root, CardSize, WidgetBuilder::PanelColor(), "Leaderboard");
    auto& popup = root.AddComponent<LeaderboardPopup>();
    WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {100.0f, 100.0f}, {-10.0f, -10.0f}, "X",
                          WidgetBuilder::CloseColor())
        .OnClick()
        .Add(&popup, &LeaderboardPopup::OnCloseButtonClicked);

    auto& panel = card.AddComponent<PanelLeaderboard>();
    engine::Button& global = WidgetBuilder::Button(world, "GlobalButton", card, Top, {420.0f, 120.0f},
                                                   {-220.0f, -260.0f}, "Global", TabColor);
    global.OnClick().Add(&panel, &PanelLeaderboard::OnGlobalTabClicked);
    engine::Button& local = WidgetBuilder::Button(world, "LocalButton", card, Top, {420.0f, 120.0f},
                                                  {220.0f, -260.0f}, "Local", TabColor);
    local.OnClick().Add(&panel, &PanelLeaderboard::OnLocalTabClicked);
    // The flag lies on top of the local tab's button and takes no pointer hits, so a tap on it
    // still counts for the button.
    engine::Image& localFlag = WidgetBuilder::Panel(world, "LocalFlag", local.GetGameObject(), Left,
                                                    {72.0f, 48.0f}, {30.0f, 0.0f}, engine::Color::White());
    localFlag.SetRaycastTarget(false);
    panel._globalButtonImage = global.GetComponent<engine::Image>();
    panel._localButtonImage = local.GetComponent<engine::Image>();
    panel._localFlagImage = localFlag;
    // The global tab is the first one shown.
    panel._globalButtonImage->SetColor(panel._selectedColor);
    // Clicks repaint the tabs only when the tab changes, so the first colours have to be set here.
    panel._localButtonImage->SetColor(panel._unSelectedColor);

    // Ten places of 120 take 1200 of the 1220 units, so the lower edge of the view already cuts
    // into an eleventh place.
    panel._scrollList = SocialList::Build(world, card, {ItemSize.x, 1220.0f}, {0.0f, -380.0f},
                                          LeaderboardItem::TemplateName, ItemSize);
    engine::RectTransform& preloader =
        WidgetBuilder::Widget(world, "Preloader", card, {0.5f, 0.5f}, {800.0f, 120.0f}, {0.0f, -100.0f});
    WidgetBuilder::Label(world, preloader.GetGameObject(), "Loading...", 60.0f);
    panel._preloader = preloader.GetGameObject();
    engine::RectTransform& warning =
        WidgetBuilder::Widget(world, "Warning", card, {0.5f, 0.5f}, {860.0f, 300.0f}, {0.0f, -100.0f});
    engine::Text& warningText = WidgetBuilder::Label(
        world, warning.GetGameObject(), "No connection.\nPlease check your internet and try again.", 52.0f);
    warningText.SetWordWrap(true);
    panel._warning = warning.GetGameObject();
    // Hidden until the sync or the ranking answer fails; the panel switches it on then.
    warning.GetGameObject().SetActive(false);
}

}  // namespace

// Has to run before the popup is first opened, because the popup's list refers to its places by
// the item template's name.
void LeaderboardContent::Register(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    WidgetBuilder::RegisterTemplate(templates, LeaderboardItem::TemplateName, &BuildItem);
    WidgetBuilder::RegisterTemplate(templates, LeaderboardPopup::TemplateName, &BuildPopup);
    popups.LeaderboardPopup = LeaderboardPopup::TemplateName;
}

}  // namespace quendle
