/*
 * Builds the guild popup's widget tree in code and registers it as a template. BuildPopup makes
 * the card and the PanelGuild component, then passes the panel to one builder per tab content or
 * page. Those builders create widgets, store references to them in the panel's or page's fields
 * and connect clicks and edits to its methods. Tab contents, pages and notices start inactive, so
 * nothing of them shows until the panel switches it on. A widget that is created but not stored in
 * a field is out of the panel's direct reach later.
 */
#include "game/social/guild_screens/GuildPopupContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/popups/PopupController.h"
#include "game/social/guild_screens/GuildInfoItem.h"
#include "game/social/guild_screens/GuildPopup.h"
#include "game/social/guild_screens/GuildRowList.h"
#include "game/social/guild_screens/GuildScreenContent.h"
#include "game/social/guild_screens/GuildUpdateChatItem.h"
#include "game/social/guild_screens/PageGuildAlerts.h"
#include "game/social/guild_screens/PageGuildInfoAdvanced.h"
#include "game/social/guild_screens/PageGuildInfoBasic.h"
#include "game/social/guild_screens/PageGuildUpdate.h"
#include "game/social/guild_screens/PanelGuild.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {
namespace {

const engine::Color FieldColor = engine::Color::FromBytes(235, 235, 245, 255);
const engine::Color ButtonColor = engine::Color::FromBytes(246, 196, 64, 255);
const engine::Color ViewColor = engine::Color::FromBytes(26, 30, 60, 255);
const engine::Color WarningColor = engine::Color::FromBytes(255, 120, 120, 255);
// Anchor points as fractions of the parent, with y growing upwards. Parts hung from Top therefore
// use negative y offsets to move down, and parts on Bottom use positive ones to move up.
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 Bottom{0.5f, 0.0f};
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 CardSize{1000.0f, 1800.0f};
// The area under the tab row where tab contents and pages go.
constexpr float AreaTop = 360.0f;
// Together with AreaTop this makes 1770, which stays 30 short of the card's height of 1800; change
// the three values together.
constexpr float AreaHeight = 1410.0f;
constexpr float RowHeight = GuildScreenContent::RowHeight;

// Creates a box under the parent and labels it, returning the text so that the caller can keep it.
// The text defaults to empty for captions that get their value later, such as scores and error
// lines.
engine::Text& Caption(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 position, float fontSize, const char* text = "",
                      engine::Color color = engine::Color::White()) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& box = WidgetBuilder::Widget(world, name, parent, anchor, size, position);
    return WidgetBuilder::Label(world, box.GetGameObject(), text, fontSize, color);
}

// A centred line of the panel, hidden until the panel shows it.
engine::GameObject& Notice(engine::GameObject& parent, const char* name, engine::Vector2 position,
                           const char* text, engine::Color color) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& box =
        WidgetBuilder::Widget(world, name, parent, Centre, {900.0f, 160.0f}, position);
    // Wrapping lets a long message, such as the general warning, break over lines inside the box
    // width of 900.
    WidgetBuilder::Label(world, box.GetGameObject(), text, 48.0f, color).SetWordWrap(true);
    box.GetGameObject().SetActive(false);
    return box.GetGameObject();
}

// Makes a coloured box with an input field on it and two labels: a black one for what is typed and
// a grey one for the placeholder. The field needs to be told of both, as it does not create them
// here.
engine::InputField& Field(engine::GameObject& parent, const char* name, engine::Vector2 position,
                          const char* placeholder, float width = 800.0f) {
    engine::World& world = parent.GetWorld();
    engine::Image& box =
        WidgetBuilder::Panel(world, name, parent, Top, {width, 100.0f}, position, FieldColor);
    auto& field = box.GetGameObject().AddComponent<engine::InputField>();
    field.SetTextComponent(
        &WidgetBuilder::Label(world, box.GetGameObject(), "", 44.0f, engine::Color::Black()));
    field.SetPlaceholder(&WidgetBuilder::Label(world, box.GetGameObject(), placeholder, 44.0f,
                                               engine::Color::FromBytes(120, 120, 140, 255)));
    return field;
}

// Calls the handler with each new text of the field.
template <class T>
void OnEdit(engine::InputField& field, T& target, void (T::*handler)(const std::string&)) {
    // The listener holds a reference to target, so target must live as long as the field can
    // report edits. The pages and the panel used here sit on ancestors of their fields.
    field.OnValueChanged().Add([&target, handler](std::string text) { (target.*handler)(text); });
}

// Makes a button in the shared style and returns it without a click handler; the caller adds the
// handler and, where the button must be hidden or disabled later, keeps a reference.
engine::Button& Action(engine::GameObject& parent, const char* name, const char* caption,
                       engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size = {420.0f, 110.0f}) {
    return WidgetBuilder::Button(parent.GetWorld(), name, parent, anchor, size, position, caption,
                                 ButtonColor, 46.0f);
}

// A part covering the area under the tabs, hidden until the panel shows it.
engine::GameObject& Area(engine::GameObject& parent, const char* name) {
    // The width is 1000 - 40 = 960. The offset of -360 is measured from the parent's top, so the
    // parent must span the whole card for the area to start below the tab row.
    engine::RectTransform& area = WidgetBuilder::Widget(parent.GetWorld(), name, parent, Top,
                                                        {CardSize.x - 40.0f, AreaHeight}, {0.0f, -AreaTop});
    area.GetGameObject().SetActive(false);
    return area.GetGameObject();
}

// A scroll view whose content hangs from its top.
engine::ScrollRect& ScrollView(engine::GameObject& parent, const char* name, engine::Vector2 size,
                               engine::Vector2 position, engine::RectTransform*& content) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform& view = WidgetBuilder::Widget(world, name, parent, Top, size, position);
    view.GetGameObject().AddComponent<engine::Image>().SetColor(ViewColor);
    // Clips the rows to the view, since the content grows taller than the view as it is filled.
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    // Clamped stops the content at its ends instead of letting it be dragged past them.
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll.SetViewport(&view);
    // Hands the content back through the reference parameter, because the recycling pool needs it
    // as well as the scroll view.
    content = &world.CreateObject("Content", &view.GetGameObject()).AddComponent<engine::RectTransform>();
    // Both anchors lie on the top edge, at its left and right ends, so the zero size delta below
    // means the full width of the view and no height. The height has to come from whatever fills
    // the list.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot(Top);
    content->SetSizeDelta({0.0f, 0.0f});
    scroll.SetContent(content);
    return scroll;
}

// A guild or member list on the recycling list.
GuildRowList& RowList(engine::GameObject& parent, const char* name, const char* rowTemplate,
                      engine::Vector2 size, engine::Vector2 position) {
    engine::World& world = parent.GetWorld();
    engine::RectTransform* content = nullptr;
    engine::ScrollRect& scroll = ScrollView(parent, name, size, position, content);
    engine::GameObject& view = scroll.GetGameObject();
    // The two check markers lie two row heights beyond the top and bottom edges. They are children
    // of the view, not of the content, so they stay in place while the rows scroll past them.
    engine::RectTransform& top =
        WidgetBuilder::Widget(world, "TopCheck", view, Top, {1.0f, 1.0f}, {0.0f, 2.0f * RowHeight});
    engine::RectTransform& bottom =
        WidgetBuilder::Widget(world, "BottomCheck", view, Bottom, {1.0f, 1.0f}, {0.0f, -2.0f * RowHeight});
    // The pool and the row list sit on the same object as the scroll view, and each gets its
    // references here, before the list is returned and can be shown.
    auto& pool = view.AddComponent<velto::VeltoVerticalScrollRectPoolController>();
    pool._scrollRect = scroll;
    pool._scrollContainer = *content;
    pool._scrollTopCheckTransform = top;
    pool._scrollBottomCheckTransform = bottom;
    // The pool is given the template's name, not an object, so a template of that name must be
    // registered for rows to be made.
    pool._scrollItemPrefab = rowTemplate;
    // The 10 taken off the height comes back as spacing on the next line, so one row and its gap
    // together take exactly RowHeight, the step the check markers are measured in.
    pool._itemSize = {GuildScreenContent::RowWidth, RowHeight - 10.0f};
    pool._itemSpacing = {0.0f, 10.0f};
    auto& list = view.AddComponent<GuildRowList>();
    list._pool = pool;
    return list;
}

// Creates a page that fills the pages area and starts inactive. The caller adds the page's
// component to the returned object and puts that object into the panel's page array.
engine::GameObject& Page(engine::GameObject& area, const char* name) {
    engine::RectTransform& page = WidgetBuilder::Stretched(area.GetWorld(), name, area);
    page.GetGameObject().SetActive(false);
    return page.GetGameObject();
}

// Places a copy of the shared guild header under the parent and moves it, leaving the template's
// size and anchors as they are. Both pointers are used without a check, so the template must
// already be registered and must carry a RectTransform and a GuildInfoItem.
GuildInfoItem& InfoHeader(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject* header =
        parent.GetWorld().Instantiate(GuildScreenContent::GuildInfoItemTemplate, &parent.GetTransform());
    auto& rect = *header->GetComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    return *header->GetComponent<GuildInfoItem>();
}

// Groups the value texts that both info pages show, so that NumberTexts can return them together.
// The pointers do not own the texts, which live in the widget tree.
struct Numbers {
    engine::Text* totalScore;
    engine::Text* weeklyHelp;
    engine::Text* requiredLevel;
    engine::Text* status;
};

// Lays out four columns, each with a fixed label above an empty value text, and returns the value
// texts. The arrays run in parallel: entry i of targets, labels and names must mean the same
// number, or a value would appear under the wrong label.
Numbers NumberTexts(engine::GameObject& parent, float y) {
    Numbers numbers{};
    // Points into the local struct, so that the loop can fill its fields by index.
    engine::Text** targets[] = {&numbers.totalScore, &numbers.weeklyHelp, &numbers.requiredLevel,
                                &numbers.status};
    const char* labels[] = {"score", "weekly help", "min level", "status"};
    const char* names[] = {"TotalScore", "WeeklyHelp", "RequiredLevel", "Status"};
    for (int i = 0; i < 4; ++i) {
        // Gives x = -330, -110, 110 and 330. The columns are 210 wide and 220 apart, which leaves
        // a gap of 10.
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        // The value goes 50 below its label: with y at -260, the label is at -260 and the value at
        // -310.
        Caption(parent, labels[i], Top, {210.0f, 50.0f}, {x, y}, 32.0f, labels[i]);
        *targets[i] = &Caption(parent, names[i], Top, {210.0f, 60.0f}, {x, y - 50.0f}, 42.0f);
    }
    return numbers;
}

// Builds the page with a guild header, the numbers and the edit and leave buttons. The page keeps
// the buttons' objects rather than the Button components, so it can switch a whole button on or
// off.
void BuildBasicPage(engine::GameObject& area, PanelGuild& panel) {
    engine::GameObject& root = Page(area, "PageGuildInfoBasic");
    auto& page = root.AddComponent<PageGuildInfoBasic>();
    page._guildInfoItem = InfoHeader(root, {0.0f, -20.0f});
    const Numbers numbers = NumberTexts(root, -260.0f);
    page._totalScoreText = numbers.totalScore;
    page._weeklyHelpText = numbers.weeklyHelp;
    page._requiredLevelText = numbers.requiredLevel;
    page._statusText = numbers.status;
    engine::Button& update = Action(root, "UpdateButton", "edit team", Top, {0.0f, -480.0f});
    update.OnClick().Add(&page, &PageGuildInfoBasic::OnUpdateButtonClicked);
    page._updateButton = update.GetGameObject();
    engine::Button& leave = Action(root, "LeaveButton", "leave team", Top, {0.0f, -620.0f});
    leave.OnClick().Add(&page, &PageGuildInfoBasic::OnLeaveButtonClicked);
    page._leaveButton = leave.GetGameObject();
    // Page values count from 1 and array slots from 0, so page 1 goes into slot 0. A page with the
    // value 0 must not be stored this way, as 0 - 1 wraps round to a huge unsigned index.
    panel._pages[static_cast<std::size_t>(GuildPages::GuildBasicInfo) - 1] = root;
}

// Builds the page with header, numbers, member list and join button. The first three sit in parts
// of their own, to which the page holds references, so each can be shown apart from the others.
void BuildAdvancedPage(engine::GameObject& area, PanelGuild& panel) {
    engine::GameObject& root = Page(area, "PageGuildInfoAdvanced");
    auto& page = root.AddComponent<PageGuildInfoAdvanced>();
    // The parts stack downwards from the top: this one covers 0 to 220, the numbers 230 to 370 and
    // the members 390 to 1250.
    engine::RectTransform& info =
        WidgetBuilder::Widget(root.GetWorld(), "InfoPart", root, Top, {960.0f, 220.0f});
    page._infoPart = info.GetGameObject();
    page._guildInfoItem = InfoHeader(info.GetGameObject(), {0.0f, -10.0f});
    engine::RectTransform& description = WidgetBuilder::Widget(root.GetWorld(), "DescriptionPart", root, Top,
                                                               {960.0f, 140.0f}, {0.0f, -230.0f});
    page._descriptionPart = description.GetGameObject();
    const Numbers numbers = NumberTexts(description.GetGameObject(), -10.0f);
    page._totalScoreText = numbers.totalScore;
    page._weeklyHelpText = numbers.weeklyHelp;
    page._requiredLevelText = numbers.requiredLevel;
    page._statusText = numbers.status;
    engine::RectTransform& members =
        WidgetBuilder::Widget(root.GetWorld(), "MembersPart", root, Top, {960.0f, 860.0f}, {0.0f, -390.0f});
    page._membersPart = members.GetGameObject();
    page._memberList = RowList(members.GetGameObject(), "MembersScrollView",
                               GuildScreenContent::GuildMemberItemTemplate, {900.0f, 860.0f}, {});
    engine::Text& error =
        Caption(root, "JoinErrorText", Bottom, {900.0f, 60.0f}, {0.0f, 140.0f}, 40.0f, "", WarningColor);
    // Starts hidden with no text; the page holds the reference it needs to fill and show it.
    error.GetGameObject().SetActive(false);
    page._joinErrorText = error;
    engine::Button& join = Action(root, "JoinButton", "join team", Bottom, {0.0f, 20.0f});
    join.OnClick().Add(&page, &PageGuildInfoAdvanced::OnJoinButtonClicked);
    page._joinButton = join.GetGameObject();
    panel._pages[static_cast<std::size_t>(GuildPages::GuildAdvancedInfo) - 1] = root;
}

// Builds the edit form: name, description, minimum level with two arrows, an error line and the
// save button. Edits go to the page's handlers as they happen, and the inputs are stored too, so
// the page can also set their texts.
void BuildUpdatePage(engine::GameObject& area, PanelGuild& panel) {
    engine::GameObject& root = Page(area, "PageGuildUpdate");
    auto& page = root.AddComponent<PageGuildUpdate>();
    Caption(root, "Title", Top, {900.0f, 80.0f}, {0.0f, -20.0f}, 56.0f, "edit team");
    engine::InputField& name = Field(root, "NameInputField", {0.0f, -140.0f}, "team name");
    OnEdit(name, page, &PageGuildUpdate::OnNameInputFieldValueChanged);
    page._nameInput = name;
    engine::InputField& description = Field(root, "DescriptionInputField", {0.0f, -280.0f}, "description");
    OnEdit(description, page, &PageGuildUpdate::OnDescriptionInputFieldValueChanged);
    page._descriptionInput = description;
    Caption(root, "MinLevelLabel", Top, {400.0f, 60.0f}, {0.0f, -420.0f}, 40.0f, "min level");
    page._minLevelText = Caption(root, "MinLevelText", Top, {200.0f, 100.0f}, {0.0f, -490.0f}, 52.0f);
    engine::Button& left = Action(root, "LeftArrow", "<", Top, {-220.0f, -490.0f}, {110.0f, 100.0f});
    // Both arrows share one handler and differ in the step they pass, -1 here and 1 on the right.
    // The lambda refers to the page, which sits on the root above the button.
    left.OnClick().Add([&page] { page.OnMinLevelRequirementArrowButtonClicked(-1); });
    page._leftArrow = left;
    engine::Button& right = Action(root, "RightArrow", ">", Top, {220.0f, -490.0f}, {110.0f, 100.0f});
    right.OnClick().Add([&page] { page.OnMinLevelRequirementArrowButtonClicked(1); });
    // The arrows are kept as Button components, unlike the basic page's buttons, which are kept as
    // objects.
    page._rightArrow = right;
    engine::Text& error =
        Caption(root, "ErrorText", Top, {900.0f, 60.0f}, {0.0f, -620.0f}, 40.0f, "", WarningColor);
    error.GetGameObject().SetActive(false);
    page._errorText = error;
    // No reference to this button is stored; its click handler is the whole link between it and
    // the page.
    Action(root, "UpdateButton", "save", Top, {0.0f, -720.0f})
        .OnClick()
        .Add(&page, &PageGuildUpdate::OnUpdateButtonClicked);
    panel._pages[static_cast<std::size_t>(GuildPages::GuildUpdate) - 1] = root;
}

// Builds a question with two answers. The buttons are 420 wide and their centres 460 apart, which
// leaves a gap of 40 between them.
void BuildLeavePage(engine::GameObject& area, PanelGuild& panel) {
    engine::GameObject& root = Page(area, "PageGuildLeaveTeamAlert");
    auto& page = root.AddComponent<PageGuildLeaveTeamAlert>();
    Caption(root, "Question", Top, {900.0f, 120.0f}, {0.0f, -200.0f}, 56.0f, "Leave your team?");
    Action(root, "LeaveButton", "leave", Top, {-230.0f, -400.0f})
        .OnClick()
        .Add(&page, &PageGuildLeaveTeamAlert::OnLeaveButtonClicked);
    Action(root, "NotLeaveButton", "stay", Top, {230.0f, -400.0f})
        .OnClick()
        .Add(&page, &PageGuildLeaveTeamAlert::OnNotLeaveButtonClicked);
    panel._pages[static_cast<std::size_t>(GuildPages::GuildLeaveTeamAlert) - 1] = root;
}

// Builds the question shown before changing guilds, with the current guild on the left and the new
// one on the right, above the change and stay buttons.
void BuildChangePage(engine::GameObject& area, PanelGuild& panel) {
    engine::GameObject& root = Page(area, "PageGuildChangeTeamAlert");
    auto& page = root.AddComponent<PageGuildChangeTeamAlert>();
    engine::World& world = root.GetWorld();
    Caption(root, "Question", Top, {900.0f, 120.0f}, {0.0f, -60.0f}, 52.0f, "Leave your team for this one?");
    // Builds one guild's column and writes its text, flag and avatar straight into the page fields
    // passed by reference. It captures locals by reference, which holds because it is called only
    // inside this function.
    auto side = [&](const char* name, float x, engine::ObjectRef<engine::Text>& text,
                    engine::ObjectRef<engine::Image>& flag, engine::ObjectRef<engine::Image>& avatar) {
        engine::RectTransform& box =
            WidgetBuilder::Widget(world, name, root, Top, {420.0f, 360.0f}, {x, -220.0f});
        engine::Image& picture = WidgetBuilder::Panel(world, "Avatar", box.GetGameObject(), Top,
                                                      {160.0f, 160.0f}, {}, ButtonColor);
        // Pictures are taken out of pointer hits, so they cannot catch a click meant for something
        // else.
        picture.SetRaycastTarget(false);
        avatar = picture;
        engine::Image& flagImage = WidgetBuilder::Panel(
            world, "Flag", box.GetGameObject(), Top, {80.0f, 56.0f}, {0.0f, -180.0f}, engine::Color::White());
        flagImage.SetRaycastTarget(false);
        flag = flagImage;
        text = Caption(box.GetGameObject(), "Name", Top, {420.0f, 70.0f}, {0.0f, -260.0f}, 42.0f);
    };
    // The arguments go in the order text, flag, avatar. Flag and avatar have the same type, so a
    // swap would compile and put each picture in the other's place.
    side("CurrentGuild", -230.0f, page._currentGuildNameText, page._currentGuildFlagImage,
         page._currentGuildAvatarImage);
    side("NewGuild", 230.0f, page._newGuildNameText, page._newGuildFlagImage, page._newGuildAvatarImage);
    Action(root, "JoinButton", "change", Top, {-230.0f, -640.0f})
        .OnClick()
        .Add(&page, &PageGuildChangeTeamAlert::OnJoinButtonClicked);
    Action(root, "NotJoinButton", "stay", Top, {230.0f, -640.0f})
        .OnClick()
        .Add(&page, &PageGuildChangeTeamAlert::OnNotJoinButtonClicked);
    panel._pages[static_cast<std::size_t>(GuildPages::GuildChangeTeamAlert) - 1] = root;
}

// Builds the chat part of the first tab: a header with flag, guild name and online count, the
// message history, the input line and a hidden text for measuring. The header and the message part
// are stored separately, so the panel can show one without the other.
void BuildChat(engine::GameObject& tab, PanelGuild& panel) {
    engine::World& world = tab.GetWorld();
    engine::GameObject& root = Area(tab, "ChatContent");
    panel._chatContent = root;
    engine::RectTransform& header = WidgetBuilder::Widget(world, "HeaderPart", root, Top, {960.0f, 120.0f});
    panel._chatHeader = header.GetGameObject();
    engine::Image& flag = WidgetBuilder::Panel(world, "Flag", header.GetGameObject(), {0.0f, 0.5f},
                                               {80.0f, 56.0f}, {20.0f, 0.0f}, engine::Color::White());
    flag.SetRaycastTarget(false);
    panel._chatFlagImage = flag;
    panel._chatGuildNameText =
        Caption(header.GetGameObject(), "GuildName", {0.0f, 0.5f}, {460.0f, 90.0f}, {120.0f, 0.0f}, 48.0f);
    panel._chatOnlineCountText =
        Caption(header.GetGameObject(), "OnlineCount", {1.0f, 0.5f}, {160.0f, 90.0f}, {-240.0f, 0.0f}, 42.0f);
    // Calls the same panel method as the info button in BuildGuildInfo.
    Action(header.GetGameObject(), "GuildInfoButton", "info", {1.0f, 0.5f}, {-20.0f, 0.0f}, {200.0f, 90.0f})
        .OnClick()
        .Add(&panel, &PanelGuild::OnGuildInfoButtonClicked);
    engine::RectTransform& messages =
        WidgetBuilder::Widget(world, "MessagePart", root, Top, {960.0f, 1300.0f}, {0.0f, -140.0f});
    panel._chatMessagePart = messages.GetGameObject();
    engine::RectTransform* container = nullptr;
    engine::ScrollRect& scroll =
        ScrollView(messages.GetGameObject(), "ChatScrollView", {960.0f, 1160.0f}, {}, container);
    panel._chatScroll = scroll;
    // The history on the recycling list, each row as high as its line.
    auto& pool = scroll.GetGameObject().AddComponent<velto::VeltoVerticalScrollRectPoolController>();
    pool._scrollRect = scroll;
    pool._scrollContainer = *container;
    pool._scrollItemPrefab = GuildScreenContent::GuildChatRowTemplate;
    // The starting size is that of a notice row, the same constant the list gets as its notice
    // height below.
    pool._itemSize = {GuildScreenContent::RowWidth, GuildScreenContent::InfoChatItemHeight};
    pool._itemSpacing = {};
    auto& chatList = scroll.GetGameObject().AddComponent<GuildChatList>();
    chatList._pool = pool;
    // The list receives two heights, one as the base for message bubbles and one for notices, so
    // these constants must agree with the row template's layout.
    chatList._bubbleBaseHeight = GuildUpdateChatItem::DefaultInitialSize;
    chatList._noticeHeight = GuildScreenContent::InfoChatItemHeight;
    panel._chatList = chatList;
    // The input is 700 wide around x = -120 and ends at 230; the send button is 220 wide around
    // 370 and starts at 260, so 30 stays free between them.
    engine::InputField& input =
        Field(messages.GetGameObject(), "ChatInputField", {-120.0f, -1180.0f}, "message", 700.0f);
    OnEdit(input, panel, &PanelGuild::OnChatMessageInputFieldValueChanged);
    panel._chatInput = input;
    engine::Button& send =
        Action(messages.GetGameObject(), "SendButton", "send", Top, {370.0f, -1180.0f}, {220.0f, 100.0f});
    send.OnClick().Add(&panel, &PanelGuild::OnSendChatMessageButtonClicked);
    // Disabled from the start because the input begins empty; the panel keeps the button so that
    // it can enable it.
    send.SetInteractable(false);
    panel._chatSendButton = send;
    // Measures a message at the bubble's text width.
    engine::RectTransform& measure = WidgetBuilder::Widget(world, "MeasureText", messages.GetGameObject(),
                                                           Top, {GuildPopupContent::ChatMeasureWidth, 10.0f});
    engine::Text& measureText = measure.GetGameObject().AddComponent<engine::Text>();
    // A measured height fits a bubble only if the font size, the wrapping and the width here match
    // those of the text in the bubble, so change them together.
    measureText.SetFontSize(38.0f);
    measureText.SetWordWrap(true);
    // Inactive so that it is not drawn; it serves for measuring alone.
    measure.GetGameObject().SetActive(false);
    panel._chatMeasureText = measureText;
}

// Builds the list of suggested guilds. It shares the first tab with the chat and covers the same
// area, so the panel should show one of the two at a time.
void BuildSuggested(engine::GameObject& tab, PanelGuild& panel) {
    engine::GameObject& root = Area(tab, "SuggestedContent");
    panel._suggestedContent = root;
    Caption(root, "Title", Top, {900.0f, 80.0f}, {}, 46.0f, "teams for you");
    panel._suggestedList = RowList(root, "SuggestedScrollView", GuildScreenContent::GuildItemTemplate,
                                   {900.0f, 1320.0f}, {0.0f, -100.0f});
}

// Builds the second tab's view of a guild: the header with an info button and, below it, the
// member list. It covers the same area as the create form, which belongs to the same tab.
void BuildGuildInfo(engine::GameObject& tab, PanelGuild& panel) {
    engine::GameObject& root = Area(tab, "GuildInfoContent");
    panel._guildInfoContent = root;
    engine::RectTransform& header =
        WidgetBuilder::Widget(root.GetWorld(), "HeaderPart", root, Top, {960.0f, 220.0f});
    panel._guildInfoHeaderPart = header.GetGameObject();
    panel._guildInfoHeader = InfoHeader(header.GetGameObject(), {0.0f, -10.0f});
    Action(header.GetGameObject(), "GuildInfoButton", "info", {1.0f, 0.0f}, {-20.0f, -10.0f}, {160.0f, 70.0f})
        .OnClick()
        .Add(&panel, &PanelGuild::OnGuildInfoButtonClicked);
    panel._memberList = RowList(root, "MembersScrollView", GuildScreenContent::GuildMemberItemTemplate,
                                {900.0f, 1180.0f}, {0.0f, -240.0f});
}

// Builds the form for a new guild. The fields and arrows stand at the same heights as on the edit
// page, but their handlers belong to the panel itself, and a price line is added above the error
// and the create button.
void BuildCreate(engine::GameObject& tab, PanelGuild& panel) {
    engine::GameObject& root = Area(tab, "CreateContent");
    panel._createContent = root;
    Caption(root, "Title", Top, {900.0f, 80.0f}, {0.0f, -20.0f}, 56.0f, "create a team");
    engine::InputField& name = Field(root, "NameInputField", {0.0f, -140.0f}, "team name");
    OnEdit(name, panel, &PanelGuild::OnCreateGuildNameInputFieldValueChanged);
    panel._createNameInput = name;
    engine::InputField& description = Field(root, "DescriptionInputField", {0.0f, -280.0f}, "description");
    OnEdit(description, panel, &PanelGuild::OnCreateGuildDescriptionInputFieldValueChanged);
    panel._createDescriptionInput = description;
    Caption(root, "MinLevelLabel", Top, {400.0f, 60.0f}, {0.0f, -420.0f}, 40.0f, "min level");
    panel._createMinLevelText = Caption(root, "MinLevelText", Top, {200.0f, 100.0f}, {0.0f, -490.0f}, 52.0f);
    engine::Button& left = Action(root, "LeftArrow", "<", Top, {-220.0f, -490.0f}, {110.0f, 100.0f});
    // Passes a step of -1, and the right arrow passes 1, to the same handler.
    left.OnClick().Add([&panel] { panel.OnCreateGuildMinLevelRequirementArrowButtonClicked(-1); });
    panel._createLeftArrow = left;
    engine::Button& right = Action(root, "RightArrow", ">", Top, {220.0f, -490.0f}, {110.0f, 100.0f});
    right.OnClick().Add([&panel] { panel.OnCreateGuildMinLevelRequirementArrowButtonClicked(1); });
    panel._createRightArrow = right;
    Caption(root, "PriceLabel", Top, {300.0f, 60.0f}, {-80.0f, -640.0f}, 44.0f, "price");
    // Starts empty, since the price is not known while the widgets are built; the panel fills it
    // through this reference.
    panel._createPriceText =
        Caption(root, "PriceText", Top, {200.0f, 60.0f}, {120.0f, -640.0f}, 48.0f, "", ButtonColor);
    engine::Text& error =
        Caption(root, "ErrorText", Top, {900.0f, 60.0f}, {0.0f, -740.0f}, 40.0f, "", WarningColor);
    error.GetGameObject().SetActive(false);
    panel._createErrorText = error;
    Action(root, "CreateButton", "create", Top, {0.0f, -840.0f})
        .OnClick()
        .Add(&panel, &PanelGuild::OnCreateGuildButtonClicked);
}

// Builds the third tab: an input with a search button, an error line and the list of found guilds.
// Typing calls the panel's edit handler, while the search button has a handler of its own.
void BuildSearch(engine::GameObject& tab, PanelGuild& panel) {
    engine::GameObject& root = Area(tab, "SearchContent");
    panel._searchContent = root;
    engine::InputField& input = Field(root, "SearchInputField", {-120.0f, -20.0f}, "team name", 680.0f);
    OnEdit(input, panel, &PanelGuild::OnSearchGuildNameInputFieldValueChanged);
    panel._searchInput = input;
    Action(root, "SearchButton", "search", Top, {360.0f, -20.0f}, {220.0f, 100.0f})
        .OnClick()
        .Add(&panel, &PanelGuild::OnSearchGuildsButtonClicked);
    engine::Text& error =
        Caption(root, "ErrorText", Top, {900.0f, 60.0f}, {0.0f, -130.0f}, 40.0f, "", WarningColor);
    error.GetGameObject().SetActive(false);
    panel._searchErrorText = error;
    panel._searchList = RowList(root, "SearchScrollView", GuildScreenContent::GuildItemTemplate,
                                {900.0f, 1220.0f}, {0.0f, -200.0f});
}

// Builds the row of tab buttons, the line beneath it and three content roots, then fills those
// roots. The row and the line start hidden as well as the contents, so the panel must switch on
// each of them.
void BuildTabs(engine::GameObject& body, PanelGuild& panel) {
    engine::World& world = body.GetWorld();
    engine::RectTransform& row =
        WidgetBuilder::Widget(world, "TabRow", body, Top, {960.0f, 120.0f}, {0.0f, -215.0f});
    row.GetGameObject().SetActive(false);
    panel._tabRow = row.GetGameObject();
    engine::RectTransform& selection =
        WidgetBuilder::Widget(world, "TabSelectionRow", body, Top, {960.0f, 10.0f}, {0.0f, -340.0f});
    WidgetBuilder::Panel(world, "Line", selection.GetGameObject(), Centre, {960.0f, 6.0f}, {}, ButtonColor)
        .SetRaycastTarget(false);
    selection.GetGameObject().SetActive(false);
    panel._tabSelectionRow = selection.GetGameObject();
    const char* names[] = {"Tab1Button", "Tab2Button", "Tab3Button"};
    const char* contents[] = {"Tab1Content", "Tab2Content", "Tab3Content"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Tab values count from 1: i = 0 gives tab 1, whose button, title and content all go into
        // slot 0.
        const auto tab = static_cast<GuildTabs>(i + 1);
        engine::Button& button = WidgetBuilder::Button(
            world, names[i], row.GetGameObject(), Centre, {300.0f, 110.0f},
            {-320.0f + 320.0f * static_cast<float>(i), 0.0f}, "", engine::Color::FromBytes(35, 35, 35, 255));
        // The tab is captured by value, so each button keeps its own; a reference would outlive
        // the loop variable it points to.
        button.OnClick().Add([&panel, tab] { panel.OnGuildTabButtonClicked(tab); });
        // Keeps the button's background image, not the Button, so the panel can restyle the tab;
        // the button must carry an Image, as the pointer is not checked.
        panel._tabButtons[i] = *button.GetGameObject().GetComponent<engine::Image>();
        // The button was made with an empty caption, and its text is looked up here so that the
        // panel can set the title later. The argument true includes inactive objects, which
        // matters because the tab row is already switched off.
        engine::Text* title = button.GetGameObject().GetComponentInChildren<engine::Text>(true);
        title->SetColor(engine::Color::White());
        panel._tabTitleTexts[i] = title;
        // The content hangs from the body, not from the tab row, and fills it, so the offset used
        // by Area is measured from the top of the card.
        engine::RectTransform& content = WidgetBuilder::Stretched(world, contents[i], body);
        content.GetGameObject().SetActive(false);
        panel._tabContents[i] = content.GetGameObject();
    }
    // Must come after the loop, which creates the content roots used here. Tab 1 holds chat and
    // suggestions, tab 2 guild info and the create form, and tab 3 the search.
    BuildChat(*panel._tabContents[0], panel);
    BuildSuggested(*panel._tabContents[0], panel);
    BuildGuildInfo(*panel._tabContents[1], panel);
    BuildCreate(*panel._tabContents[1], panel);
    BuildSearch(*panel._tabContents[2], panel);
}

// The template's builder: receives an empty root, adds the popup component and builds everything
// else beneath it. The panel component has to exist before the tab and page builders run, since
// they write into its fields and bind its methods.
void BuildPopup(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    auto& popup = root.AddComponent<GuildPopup>();
    engine::GameObject& card = WidgetBuilder::PopupCard(root, CardSize, WidgetBuilder::PanelColor(), "Teams");
    engine::Button& close = WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {110.0f, 110.0f},
                                                  {-15.0f, -15.0f}, "X", WidgetBuilder::CloseColor());
    close.OnClick().Add(&popup, &GuildPopup::OnCloseButtonClicked);
    // Stored so that GuildPopup::SetCloseButtonStatus can show or hide the button.
    popup._closeButton = close.GetGameObject();

    engine::RectTransform& panelRect = WidgetBuilder::Stretched(world, "PanelGuild", card);
    engine::GameObject& body = panelRect.GetGameObject();
    auto& group = body.AddComponent<engine::CanvasGroup>();
    auto& panel = body.AddComponent<PanelGuild>();
    // Links the panel back to its popup, so it can reach the popup's methods, such as the one for
    // the close button.
    panel._guildPopup = popup;
    panel._canvasGroup = group;
    BuildTabs(body, panel);

    // Covers the same rectangle as the tab contents. A page is seen only when both this area and
    // the page itself are active, as the two are switched separately.
    engine::GameObject& pages = Area(body, "PagesArea");
    panel._pagesArea = pages;
    BuildBasicPage(pages, panel);
    BuildAdvancedPage(pages, panel);
    BuildUpdatePage(pages, panel);
    BuildLeavePage(pages, panel);
    BuildChangePage(pages, panel);

    engine::Button& back = Action(body, "BackButton", "back", {0.0f, 1.0f}, {20.0f, -40.0f}, {180.0f, 90.0f});
    back.OnClick().Add(&panel, &PanelGuild::OnBackButtonClicked);
    // Hidden at first; the panel holds the object so that it can show the button when there is
    // somewhere to go back to.
    back.GetGameObject().SetActive(false);
    panel._backButton = back.GetGameObject();
    // The three notices are separate objects at different heights, 0, 200 and 100 above the
    // centre, so the panel switches each on its own.
    panel._preloader = Notice(body, "Preloader", {}, "loading...", engine::Color::White());
    panel._warning =
        Notice(body, "Warning", {0.0f, 200.0f}, "Something went wrong, please try again later", WarningColor);
    panel._noGuildsWarning =
        Notice(body, "NoGuildsWarning", {0.0f, 100.0f}, "No teams found", engine::Color::White());
}

}  // namespace

// The shared screen templates go in first, because BuildPopup creates a header from one of them
// and names others as list rows; they are then known whenever the builder runs.
void GuildPopupContent::RegisterTemplates(engine::TemplateRegistry& templates) {
    GuildScreenContent::RegisterTemplates(templates);
    WidgetBuilder::RegisterTemplate(templates, GuildPopup::TemplateName, &BuildPopup);
}

// Registers the templates in the controller's own world and then gives the controller the popup's
// template name, so the name already resolves when the controller uses it.
void GuildPopupContent::Register(PopupController& popups) {
    RegisterTemplates(popups.GetWorld().Templates());
    popups.GuildPopup = GuildPopup::TemplateName;
}

}  // namespace quendle
