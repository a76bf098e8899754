/*
 * Builds the widget tree of each guild row and chat item under an empty root object and registers
 * the builders by template name. A builder sizes the root, adds the item component to it, creates
 * the visuals as children and stores references to them in the item's fields, which are left for
 * later code to fill. Rows meant for the recycling list also get a slot component and bottom
 * anchoring. The chat row reuses two of the other builders for its children.
 */
#include "game/social/guild_screens/GuildScreenContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/social/guild_screens/GuildChatList.h"
#include "game/social/guild_screens/GuildInfoChatItem.h"
#include "game/social/guild_screens/GuildInfoItem.h"
#include "game/social/guild_screens/GuildItem.h"
#include "game/social/guild_screens/GuildMemberItem.h"
#include "game/social/guild_screens/GuildRowList.h"
#include "game/social/guild_screens/GuildUpdateChatItem.h"

namespace quendle {
namespace {

const engine::Color RowColor = engine::Color::FromBytes(58, 66, 120, 255);
const engine::Color MeColor = engine::Color::FromBytes(70, 140, 90, 255);
const engine::Color LeaderColor = engine::Color::FromBytes(200, 160, 60, 255);
const engine::Color BubbleColor = engine::Color::FromBytes(48, 56, 104, 255);
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 Left{0.0f, 0.5f};
constexpr engine::Vector2 Right{1.0f, 0.5f};

engine::Text& Caption(engine::World& world, engine::GameObject& parent, const char* name,
                      engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                      float fontSize) {
    // The label starts empty, since a template has no data of its own; the caller stores the
    // returned text in the item that will fill it.
    engine::RectTransform& box = WidgetBuilder::Widget(world, name, parent, anchor, size, position);
    return WidgetBuilder::Label(world, box.GetGameObject(), "", fontSize);
}

engine::RectTransform& Row(engine::GameObject& root, float height) {
    // Adds the root's RectTransform, so it has to run once per root and before code that looks
    // that component up. Top-centre anchors and pivot make the row grow downward when its height
    // changes.
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors(Top, Top);
    rect.SetPivot(Top);
    rect.SetSizeDelta({GuildScreenContent::RowWidth, height});
    return rect;
}

engine::Image& Flag(engine::World& world, engine::GameObject& parent, engine::Vector2 position) {
    engine::Image& flag =
        WidgetBuilder::Panel(world, "Flag", parent, Left, {80.0f, 56.0f}, position, engine::Color::White());
    // The flag is decoration, so it takes no part in raycasts and leaves touches to what lies
    // beneath it.
    flag.SetRaycastTarget(false);
    return flag;
}

// A row of a recycling list: placed from the bottom of the list's content, its card hidden when
// the row is past the last entry.
void ListRow(engine::GameObject& root, engine::Image& card) {
    // Row has to have run on this root, as it adds the RectTransform that is dereferenced here.
    engine::RectTransform& rect = *root.GetComponent<engine::RectTransform>();
    // Replaces the top anchors from Row with the bottom centre, to match positions counted from
    // the bottom; the size set by Row is kept.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    // The slot switches the card and not the root, so the slot's own object stays active and a row
    // hidden now can show an entry at its next placement.
    root.AddComponent<GuildRowSlot>()._body = card.GetGameObject();
}

void BuildGuildItem(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    // RowHeight of 140 less 10 gives a root 130 high, the same height as the card below; change
    // the two together.
    Row(root, GuildScreenContent::RowHeight - 10.0f);
    auto& item = root.AddComponent<GuildItem>();
    engine::Image& card = WidgetBuilder::Panel(world, "Card", root, {0.5f, 0.5f},
                                               {GuildScreenContent::RowWidth, 130.0f}, {}, RowColor);
    ListRow(root, card);
    engine::GameObject& body = card.GetGameObject();
    engine::Image& avatar =
        WidgetBuilder::Panel(world, "Avatar", body, Left, {100.0f, 100.0f}, {15.0f, 0.0f}, LeaderColor);
    avatar.SetRaycastTarget(false);
    item._guildAvatarImage = avatar;
    item._guildFlagImage = Flag(world, body, {130.0f, 0.0f});
    item._guildNameText = Caption(world, body, "Name", Left, {260.0f, 90.0f}, {220.0f, 0.0f}, 40.0f);
    // Right-anchored parts use negative x to move inward from the card's right edge. This one sits
    // at -190, 175 left of the button at -15, which is more than the button's width of 160, so the
    // two stay apart.
    item._guildMemberCountText =
        Caption(world, body, "MemberCount", Right, {140.0f, 90.0f}, {-190.0f, 0.0f}, 40.0f);
    engine::Button& view = WidgetBuilder::Button(world, "JoinButton", body, Right, {160.0f, 90.0f},
                                                 {-15.0f, 0.0f}, "view", LeaderColor, 40.0f);
    // The click goes to the GuildItem on the root, not to the card or the button, so the item must
    // be added before this line.
    view.OnClick().Add(&item, &GuildItem::OnJoinGuildButtonClicked);
}

void BuildInfoItem(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    // ListRow is not called for this widget: it keeps the top anchors from Row and has no slot, so
    // its card is not hidden by a list position.
    Row(root, 200.0f);
    auto& item = root.AddComponent<GuildInfoItem>();
    engine::Image& card = WidgetBuilder::Panel(world, "Card", root, {0.5f, 0.5f},
                                               {GuildScreenContent::RowWidth, 190.0f}, {}, RowColor);
    engine::GameObject& body = card.GetGameObject();
    engine::Image& avatar =
        WidgetBuilder::Panel(world, "Avatar", body, Left, {140.0f, 140.0f}, {20.0f, 0.0f}, LeaderColor);
    avatar.SetRaycastTarget(false);
    item._guildAvatarImage = avatar;
    item._guildFlagImage = Flag(world, body, {175.0f, 40.0f});
    item._guildNameText = Caption(world, body, "Name", Left, {400.0f, 70.0f}, {270.0f, 40.0f}, 46.0f);
    item._guildDescriptionText =
        Caption(world, body, "Description", Left, {560.0f, 70.0f}, {175.0f, -45.0f}, 34.0f);
    item._guildMemberCountText =
        Caption(world, body, "MemberCount", Right, {140.0f, 70.0f}, {-20.0f, 40.0f}, 40.0f);
}

void BuildMemberItem(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    Row(root, GuildScreenContent::RowHeight - 10.0f);
    auto& item = root.AddComponent<GuildMemberItem>();
    engine::Image& card = WidgetBuilder::Panel(world, "Card", root, {0.5f, 0.5f},
                                               {GuildScreenContent::RowWidth, 130.0f}, {}, RowColor);
    ListRow(root, card);
    engine::GameObject& body = card.GetGameObject();
    // This strip and the leader's below have the same size and place, 12 by 130 at the card's left
    // edge. They are separate objects so that the item can switch each one by itself.
    engine::Image& me = WidgetBuilder::Panel(world, "MeHighlight", body, Left, {12.0f, 130.0f}, {}, MeColor);
    me.SetRaycastTarget(false);
    item._meHighlight = me.GetGameObject();
    engine::Image& leader =
        WidgetBuilder::Panel(world, "LeaderHighlight", body, Left, {12.0f, 130.0f}, {}, LeaderColor);
    leader.SetRaycastTarget(false);
    item._leaderHighlight = leader.GetGameObject();
    // The captions between the flag and the right-hand numbers have fixed boxes, so a wider column
    // means moving its neighbours too. The three numbers are anchored right, at -250, -115 and
    // -15.
    item._memberRankText = Caption(world, body, "Rank", Left, {80.0f, 90.0f}, {20.0f, 0.0f}, 40.0f);
    item._memberFlagImage = Flag(world, body, {105.0f, 0.0f});
    item._memberNicknameText = Caption(world, body, "Nickname", Left, {260.0f, 90.0f}, {195.0f, 0.0f}, 40.0f);
    item._memberCurrentLevelText =
        Caption(world, body, "Level", Right, {110.0f, 90.0f}, {-250.0f, 0.0f}, 38.0f);
    item._memberHighScoreText =
        Caption(world, body, "HighScore", Right, {130.0f, 90.0f}, {-115.0f, 0.0f}, 38.0f);
    item._memberHelpCountText =
        Caption(world, body, "HelpCount", Right, {90.0f, 90.0f}, {-15.0f, 0.0f}, 38.0f);
}

void BuildInfoChatItem(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    // The root is 80 high and its highlight and text are 70, which leaves 10 units of the row's
    // height uncovered.
    Row(root, GuildScreenContent::InfoChatItemHeight);
    auto& item = root.AddComponent<GuildInfoChatItem>();
    engine::Image& highlight = WidgetBuilder::Panel(world, "Highlight", root, {0.5f, 0.5f},
                                                    {GuildScreenContent::RowWidth, 70.0f}, {}, MeColor);
    highlight.SetRaycastTarget(false);
    item._highlight = highlight.GetGameObject();
    item._infoMessageText =
        Caption(world, root, "InfoMessage", {0.5f, 0.5f}, {GuildScreenContent::RowWidth, 70.0f}, {}, 36.0f);
}

void BuildUpdateChatItem(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    // The item comes before the rect here because Row takes its height from the item's initial
    // size, 200 by default. Init later adds the measured message height to that same field, so the
    // template and the filled bubble agree.
    auto& item = root.AddComponent<GuildUpdateChatItem>();
    item._rectTransform = Row(root, item._initialGuildChatItemSize);
    engine::Image& content =
        WidgetBuilder::Panel(world, "MessageContent", root, {0.5f, 0.5f},
                             {GuildScreenContent::RowWidth - 300.0f, 0.0f}, {}, BubbleColor);
    engine::RectTransform& contentRect = *content.GetGameObject().GetComponent<engine::RectTransform>();
    // Anchoring from the root's bottom to its top makes the content follow the root's height, so
    // Init only has to resize the root. The zero height given to the panel above is replaced by
    // this stretch.
    contentRect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    // With stretched anchors the y value is relative to the parent: -20 makes the content 20 lower
    // than the root. A message measured at 120 gives a root of 320 and a content of 300. The width
    // stays absolute, 820 - 300 = 520.
    contentRect.SetSizeDelta({GuildScreenContent::RowWidth - 300.0f, -20.0f});
    // Init moves this rect sideways, while the root, kept in _rectTransform, carries the height.
    item._messageContent = contentRect;
    engine::GameObject& body = content.GetGameObject();
    engine::Image& highlight =
        WidgetBuilder::Panel(world, "Highlight", body, Top, {300.0f, 8.0f}, {}, MeColor);
    highlight.SetRaycastTarget(false);
    item._highlight = highlight.GetGameObject();
    item._senderNameText = Caption(world, body, "SenderName", Top, {480.0f, 60.0f}, {0.0f, -15.0f}, 34.0f);
    engine::RectTransform& message = WidgetBuilder::Stretched(world, "Message", body);
    // The text box is 520 - 40 = 480 wide, equal to GuildPopupContent::ChatMeasureWidth; at
    // another width the text could wrap into a different number of lines than was measured. Its
    // height is the content's less 100, so a content of 300 leaves 200 for a message of 120.
    message.SetSizeDelta({-40.0f, -100.0f});
    // Moves the text box down, away from the sender's name at the top of the bubble.
    message.SetAnchoredPosition({0.0f, -40.0f});
    engine::Text& text = message.GetGameObject().AddComponent<engine::Text>();
    text.SetFontSize(38.0f);
    // Upper-left alignment keeps the first line in place below the name however long the message
    // is.
    text.SetAlignment(engine::TextAnchor::UpperLeft);
    text.SetRaycastTarget(false);
    item._messageText = text;
}

void BuildChatRow(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    Row(root, GuildScreenContent::InfoChatItemHeight);
    auto& slot = root.AddComponent<GuildChatRowSlot>();
    // Bubble and notice are both children of the row and both are anchored to its top centre, so
    // they take the same place. Neither is hidden here; the slot holds a reference to each. The
    // row starts at the notice's height of 80, while a bubble starts at 200.
    engine::GameObject& bubble = world.CreateObject("Bubble", &root);
    BuildUpdateChatItem(bubble);
    // The lookup finds the component that the builder has just added, so it must follow the
    // builder call.
    slot._bubble = bubble.GetComponent<GuildUpdateChatItem>();
    engine::GameObject& notice = world.CreateObject("Notice", &root);
    BuildInfoChatItem(notice);
    slot._notice = notice.GetComponent<GuildInfoChatItem>();
}

}  // namespace

void GuildScreenContent::RegisterTemplates(engine::TemplateRegistry& templates) {
    WidgetBuilder::RegisterTemplate(templates, GuildItemTemplate, &BuildGuildItem);
    WidgetBuilder::RegisterTemplate(templates, GuildInfoItemTemplate, &BuildInfoItem);
    WidgetBuilder::RegisterTemplate(templates, GuildMemberItemTemplate, &BuildMemberItem);
    WidgetBuilder::RegisterTemplate(templates, GuildInfoChatItemTemplate, &BuildInfoChatItem);
    WidgetBuilder::RegisterTemplate(templates, GuildUpdateChatItemTemplate, &BuildUpdateChatItem);
    // The chat row calls the two item builders directly and not through the registry, so the order
    // of these registrations does not matter to it.
    WidgetBuilder::RegisterTemplate(templates, GuildChatRowTemplate, &BuildChatRow);
}

}  // namespace quendle
