/*
 * Builds the friends popup and its list row out of widgets in code. Register files one builder for
 * each under its template name and tells the popup controller which name to open. A builder
 * creates the widgets, adds the component that runs them, and stores references to the widgets in
 * that component's public fields. The row builder serves twice: for the list's items and for the
 * player's own row in the popup.
 */
#include "game/social/SocialContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/popups/PopupController.h"
#include "game/social/FriendListItem.h"
#include "game/social/SocialList.h"
#include "game/social/SocialPopup.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {
namespace {

const engine::Color RowColor = engine::Color::FromBytes(58, 66, 120, 255);
// Alpha is 120 of 255, so the row's own colour shows through the highlight.
const engine::Color HighlightColor = engine::Color::FromBytes(246, 196, 64, 120);
const engine::Color ConnectColor = engine::Color::FromBytes(66, 103, 178, 255);
const engine::Color InviteColor = engine::Color::FromBytes(72, 180, 96, 255);
const engine::Color GoldColor = engine::Color::FromBytes(246, 196, 64, 255);
// Anchors are fractions of the parent, from (0, 0) at the bottom left to (1, 1) at the top right.
// Positions passed along with them are offsets from that point, so a negative y under Top moves
// down.
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 Left{0.0f, 0.5f};
constexpr engine::Vector2 Right{1.0f, 0.5f};
// Shared by the list's items and the player's own row, and its width also sets the list's width,
// so a change here keeps them in step.
constexpr engine::Vector2 ItemSize{880.0f, 110.0f};
constexpr engine::Vector2 CardSize{960.0f, 1650.0f};

// Makes a box for the placement and a label inside it, and returns the label. The text starts
// empty; the caller or the component fills it in later.
engine::Text& Caption(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 position, float fontSize,
                      engine::TextAnchor alignment, engine::Color color = engine::Color::White()) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& box = WidgetBuilder::Widget(world, name, parent, anchor, size, position);
    engine::Text& text = WidgetBuilder::Label(world, box.GetGameObject(), "", fontSize, color);
    text.SetAlignment(alignment);
    return text;
}

void BuildItem(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    // The popup's own row arrives with a rect already placed, which must be kept. A root that
    // comes without one gets the item size and an anchor at the bottom centre.
    if (root.GetComponent<engine::RectTransform>() == nullptr) {
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetSizeDelta(ItemSize);
    }
    auto& item = root.AddComponent<FriendListItem>();
    // The panel is 10 units lower than its slot, 100 in 110, which leaves a gap between
    // neighbouring rows.
    engine::Image& row =
        WidgetBuilder::Panel(world, "Row", root, Centre, {ItemSize.x, ItemSize.y - 10.0f}, {}, RowColor);
    // The row's images do not take pointer input, so they do not block what lies behind them.
    row.SetRaycastTarget(false);
    engine::GameObject& body = row.GetGameObject();
    item.RowParent = body;
    engine::Image& highlight = WidgetBuilder::Panel(world, "Highlighter", body, Centre,
                                                    {ItemSize.x, ItemSize.y - 10.0f}, {}, HighlightColor);
    highlight.SetRaycastTarget(false);
    item.Highlighter = highlight.GetGameObject();
    constexpr auto Middle = engine::TextAnchor::MiddleCenter;
    // The columns follow on from each other: 15 + 110 = 125 leaves 10 before the picture at 135,
    // and 135 + 90 = 225 leaves 25 before the name at 250. Widening one means moving the next.
    item.OrderText = Caption(body, "OrderText", Left, {110.0f, 90.0f}, {15.0f, 0.0f}, 46.0f, Middle);
    engine::Image& picture = WidgetBuilder::Panel(world, "ProfileImage", body, Left, {90.0f, 90.0f},
                                                  {135.0f, 0.0f}, engine::Color::White());
    picture.SetRaycastTarget(false);
    item.ProfileImage = picture;
    item.NickNameText = Caption(body, "NickNameText", Left, {420.0f, 90.0f}, {250.0f, 0.0f}, 44.0f,
                                engine::TextAnchor::MiddleLeft);
    item.TrophyText =
        Caption(body, "TrophyText", Right, {180.0f, 90.0f}, {-20.0f, 0.0f}, 44.0f, Middle, GoldColor);
}

void BuildPopup(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card =
        WidgetBuilder::PopupCard(root, CardSize, WidgetBuilder::PanelColor(), "Friends");
    // Added before the widgets, because the fields and click handlers below need the component to
    // exist.
    auto& popup = root.AddComponent<SocialPopup>();

    // The buttons a connect blocks; the close button stays outside, so the player can always close
    // (an account-switch alert waits for that).
    engine::RectTransform& content = WidgetBuilder::Stretched(world, "Content", card);
    popup.InputGroup = content.GetGameObject().AddComponent<engine::CanvasGroup>();
    engine::GameObject& area = content.GetGameObject();

    // This panel and NotConnectedPanel fill the same area and neither is hidden here; both are
    // handed to the popup component.
    engine::RectTransform& connected = WidgetBuilder::Stretched(world, "ConnectedPanel", area);
    popup.ConnectedPanel = connected.GetGameObject();
    // The list gets the row's template name rather than a row, so that template has to be
    // registered as well before the list can make items.
    popup.FriendList = SocialList::Build(world, connected.GetGameObject(), {ItemSize.x, 1100.0f},
                                         {0.0f, -280.0f}, FriendListItem::TemplateName, ItemSize);
    engine::Button& invite =
        WidgetBuilder::Button(world, "InviteButton", connected.GetGameObject(), {0.5f, 0.0f},
                              {420.0f, 130.0f}, {0.0f, 60.0f}, "Invite", InviteColor);
    invite.OnClick().Add(&popup, &SocialPopup::OnFacebookInviteButtonClicked);

    engine::RectTransform& notConnected = WidgetBuilder::Stretched(world, "NotConnectedPanel", area);
    popup.NotConnectedPanel = notConnected.GetGameObject();
    engine::RectTransform& ownRow = WidgetBuilder::Widget(
        world, "MyNotConnectedListItem", notConnected.GetGameObject(), Top, ItemSize, {0.0f, -300.0f});
    // BuildItem returns nothing, so the component it added is fetched from the object afterwards.
    BuildItem(ownRow.GetGameObject());
    popup.MyNotConnectedListItem = ownRow.GetGameObject().GetComponent<FriendListItem>();
    engine::Text& pitch = Caption(notConnected.GetGameObject(), "ConnectText", Centre, {860.0f, 240.0f},
                                  {0.0f, 100.0f}, 50.0f, engine::TextAnchor::MiddleCenter);
    pitch.SetText("Connect to see which of your friends play, and race them.");
    pitch.SetWordWrap(true);
    engine::Button& connect =
        WidgetBuilder::Button(world, "FacebookConnectButton", notConnected.GetGameObject(), Centre,
                              {520.0f, 140.0f}, {0.0f, -200.0f}, "Connect", ConnectColor);
    connect.OnClick().Add(&popup, &SocialPopup::OnFacebookConnectButtonClicked);

    // Parented to the card and not to the content, so it is outside both panels and the input
    // group, and hiding or blocking those leaves it alone.
    engine::RectTransform& preloader =
        WidgetBuilder::Widget(world, "Preloader", card, Centre, {800.0f, 120.0f}, {0.0f, -100.0f});
    WidgetBuilder::Label(world, preloader.GetGameObject(), "Loading...", 60.0f);
    popup.Preloader = preloader.GetGameObject();
    // Starts hidden; the popup gets the reference to switch it on.
    preloader.GetGameObject().SetActive(false);

    WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {100.0f, 100.0f}, {-10.0f, -10.0f}, "X",
                          WidgetBuilder::CloseColor())
        .OnClick()
        .Add(&popup, &SocialPopup::OnCloseButtonClicked);
}

}  // namespace

void SocialContent::Register(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    // Only the names and builder functions are handed over here. The same TemplateName constants
    // are used wherever the templates are asked for, so registration and use cannot drift apart.
    WidgetBuilder::RegisterTemplate(templates, FriendListItem::TemplateName, &BuildItem);
    WidgetBuilder::RegisterTemplate(templates, SocialPopup::TemplateName, &BuildPopup);
    popups.SocialPopup = SocialPopup::TemplateName;
}

}  // namespace quendle
