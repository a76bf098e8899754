/*
 * Runs the guild panel's chat tab: it connects to the guild's room, turns received records into
 * list entries, keeps the online count, and sends texts and membership notices. BuildChatView
 * attaches the handlers and connects; the history then fills the list, and later messages go
 * through AddChatMessage, which a text sent from here takes as well. When a connection ends, by a
 * disconnect or an error, the handlers are detached and a stored one-shot action runs, which is
 * how the leave flow continues. Handlers do no view work once the panel is closed, because events
 * can still arrive then.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/UrlEscape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GuildDTO.h"
#include "game/social/chat/ChatController.h"
#include "game/social/guild_screens/GuildItemFill.h"
#include "game/social/guild_screens/PanelGuild.h"
#include "game/social/guilds/GuildController.h"

// The guild panel's chat view and the chat notices of its flows.
namespace quendle {
namespace {

// A received message moves the view only while it is this close to the bottom.
constexpr float FollowRange = 0.05f;

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for the negative values that bytes above 127 can have as plain
// char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Returns a pointer into the record, so it is valid only as long as the record is. Null means a
// kind without text, such as a join notice. The text is still URL-escaped.
const std::string* MessageOf(const BaseChatMessageDTO& record) {
    if (const auto* chat = dynamic_cast<const UpdateChatMessageDTO*>(&record)) {
        return &chat->message;
    }
    if (const auto* request = dynamic_cast<const RequestHelpMessageDTO*>(&record)) {
        return &request->message;
    }
    if (const auto* help = dynamic_cast<const SendHelpMessageDTO*>(&record)) {
        return &help->message;
    }
    return nullptr;
}

}  // namespace

std::string PanelGuild::UserId() const {
    const UserController* user = _userController.Get();
    return user != nullptr ? user->GetUserId() : std::string();
}

std::string PanelGuild::Nickname() const {
    const UserController* user = _userController.Get();
    return user != nullptr ? user->GetNickname() : std::string();
}

// Joins two sources: the online number, kept by the chat events, and the member total from
// _selfGuildInfo. One user online in a guild of three gives "1/3". With no stored guild, or one
// that From cannot read, the total is 0.
void PanelGuild::WriteOnlineCount() {
    const int members =
        _selfGuildInfo
            ? static_cast<int>(GuildDTO::From(_selfGuildInfo->guild).value_or(GuildDTO{}).members.size())
            : 0;
    if (engine::Text* text = _chatOnlineCountText.Get()) {
        text->SetText(std::to_string(_guildChatOnlineUserCount) + "/" + std::to_string(members));
    }
}

// May be called again while connected, as QuietRefresh does: the header is rewritten and the
// running connection is kept.
void PanelGuild::BuildChatView(const GetGuildResponseDTO& guild) {
    const GuildDTO data = GuildDTO::From(guild.guild).value_or(GuildDTO{});
    if (engine::Text* name = _chatGuildNameText.Get()) {
        name->SetText(data.guildName);
    }
    GuildItemFill::SetFlag(_chatFlagImage, data.countryCode);
    // The member total is read from _selfGuildInfo and not from the argument, so the reply has to
    // be stored there before this method is called.
    WriteOnlineCount();
    SetShown(_chatHeader, true);
    ChatController* chat = _chatController.Get();
    if (chat == nullptr) {
        return;
    }
    if (chat->IsConnectedToChatServer()) {
        SetShown(_chatMessagePart, true);
        return;
    }
    // Stays up past the connect itself; OnChatHistoryReceived or OnChatError takes it away.
    SetPreloader(true);
    // Detaching first keeps one registration per handler when the view is rebuilt without a
    // connection. Attaching comes before the connect call so that no event of the new connection
    // is missed.
    DetachChat();
    AttachChat();
    chat->ConnectToChatServer(UserId(), Nickname(), guild.guildId);
}

// Does not look at _chatAttached, so the caller detaches first. The list of events must match the
// one in DetachChat, or a handler stays registered.
void PanelGuild::AttachChat() {
    ChatController* chat = _chatController.Get();
    if (chat == nullptr) {
        return;
    }
    chat->ChatServerConnected.Add(this, &PanelGuild::OnChatConnected);
    chat->ChatHistoryReceived.Add(this, &PanelGuild::OnChatHistoryReceived);
    chat->ChatMessageReceived.Add(this, &PanelGuild::OnChatMessageReceived);
    chat->ChatServerDisconnected.Add(this, &PanelGuild::OnChatDisconnected);
    chat->ChatServerErrorOccured.Add(this, &PanelGuild::OnChatError);
    _chatAttached = true;
}

// The flag makes a second call do nothing, so the disconnect and error handlers can both call this
// without knowing which came first.
void PanelGuild::DetachChat() {
    ChatController* chat = _chatController.Get();
    if (chat == nullptr || !_chatAttached) {
        return;
    }
    chat->ChatServerConnected.Remove(this, &PanelGuild::OnChatConnected);
    chat->ChatHistoryReceived.Remove(this, &PanelGuild::OnChatHistoryReceived);
    chat->ChatMessageReceived.Remove(this, &PanelGuild::OnChatMessageReceived);
    chat->ChatServerDisconnected.Remove(this, &PanelGuild::OnChatDisconnected);
    chat->ChatServerErrorOccured.Remove(this, &PanelGuild::OnChatError);
    _chatAttached = false;
}

// Without a connection the notice is dropped, not queued. Any type without a case of its own goes
// out with a leave record, so a new kind of notice needs its own case here.
void PanelGuild::SendNotice(ChatMessageTypes type) {
    ChatController* chat = _chatController.Get();
    if (chat == nullptr || !chat->IsConnectedToChatServer()) {
        return;
    }
    switch (type) {
        case ChatMessageTypes::JoinGuild:
            chat->SendTextMessageToChatServer(type, JoinGuildMessageDTO(UserId(), Nickname()));
            break;
        case ChatMessageTypes::UpdateGuild:
            chat->SendTextMessageToChatServer(type, UpdateGuildMessageDTO(UserId(), Nickname()));
            break;
        default:
            chat->SendTextMessageToChatServer(type, LeaveGuildMessageDTO(UserId(), Nickname()));
            break;
    }
}

// Continues at once when there is no connection to wait for; otherwise the continuation is stored,
// and OnChatDisconnected or OnChatError runs it through RunChatDisconnectedAction.
void PanelGuild::SendLeaveNotice() {
    // Both flows go back to the first tab, now read for the new membership.
    auto onDisconnected = [this] {
        CloseCurrentGuildPage();
        ShowTab(GuildTabs::Tab1);
    };
    ChatController* chat = _chatController.Get();
    if (chat == nullptr || !chat->IsConnectedToChatServer()) {
        onDisconnected();
        return;
    }
    // Runs when the service ends the connection after the notice; no time-out of its own.
    _onChatDisconnected = std::move(onDisconnected);
    // Sent after the action is stored, so that a connection that ends during the send already
    // finds it.
    SendNotice(ChatMessageTypes::LeaveGuild);
}

void PanelGuild::RunChatDisconnectedAction() {
    // Once only: a later end of a connection (a failed connect to the new room) must not run the
    // flow again, which would rebuild the chat view and connect again without end.
    std::function<void()> action = std::move(_onChatDisconnected);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly, and before
    // the action runs, because the action may itself lead to a new connection.
    _onChatDisconnected = nullptr;
    if (action) {
        action();
    }
}

// The join notice goes out only from here, as SendNotice needs an open connection. The preloader
// is left alone until the history has come.
void PanelGuild::OnChatConnected() {
    if (IsClosed()) {
        return;
    }
    if (_guildJoinNew) {
        SendNotice(ChatMessageTypes::JoinGuild);
    }
    SetShown(_chatMessagePart, true);
}

// Turns a text record into a list entry, for example "hello+there" into "hello there". The height
// is measured on the unescaped text because that is what the row shows.
GuildChatEntry PanelGuild::Bubble(const BaseChatMessageDTO& message, const std::string& escapedText) {
    GuildChatEntry bubble;
    bubble.senderName = message.senderName;
    bubble.text = engine::UrlEscape::Unescape(escapedText);
    bubble.textHeight = MeasureMessage(bubble.text);
    bubble.highlighted = message.senderId == UserId();
    return bubble;
}

void PanelGuild::OnChatHistoryReceived(const std::vector<ChatMessageDTO>& history, int onlineUserCount) {
    if (IsClosed()) {
        return;
    }
    SetPreloader(false);
    // The history brings the absolute count; JoinChat and LeaveChat messages then move it by one
    // each.
    _guildChatOnlineUserCount = onlineUserCount;
    WriteOnlineCount();
    std::vector<GuildChatEntry> lines;
    lines.reserve(history.size());
    for (const ChatMessageDTO& entry : history) {
        // An entry without a record gives no line, while a record without text gives a bubble with
        // empty text.
        if (entry.messageDto != nullptr) {
            const std::string* escaped = MessageOf(*entry.messageDto);
            lines.push_back(Bubble(*entry.messageDto, escaped != nullptr ? *escaped : std::string()));
        }
    }
    if (GuildChatList* list = _chatList.Get()) {
        list->Show(std::move(lines));
    }
    ScrollChatToBottom();
}

void PanelGuild::OnChatMessageReceived(ChatMessageTypes type, const BaseChatMessageDTO& message) {
    if (IsClosed()) {
        return;
    }
    // Read before the item is added: the content grows at once, which moves the normalised
    // position of a view that was at the bottom.
    const engine::ScrollRect* scroll = _chatScroll.Get();
    // 0 is the bottom and 1 the top, so a view at 0.02 follows the new message and one at 0.5
    // stays where the user scrolled to.
    const bool follow = scroll != nullptr && scroll->VerticalNormalizedPosition() <= FollowRange;
    AddChatMessage(type, message);
    if (follow) {
        ScrollChatToBottom();
    }
}

void PanelGuild::OnChatDisconnected() {
    // Comes before the closed check, so that a closed panel gives up its handlers too.
    DetachChat();
    if (IsClosed()) {
        return;
    }
    SetShown(_chatMessagePart, false);
    RunChatDisconnectedAction();
}

// A failed connection counts as an ended one for a waiting leave flow. No history will follow, so
// the preloader is hidden here.
void PanelGuild::OnChatError() {
    DetachChat();
    if (IsClosed()) {
        return;
    }
    SetPreloader(false);
    RunChatDisconnectedAction();
}

void PanelGuild::AddChatMessage(ChatMessageTypes type, const BaseChatMessageDTO& message) {
    switch (type) {
        case ChatMessageTypes::JoinChat:
            ++_guildChatOnlineUserCount;
            WriteOnlineCount();
            break;
        case ChatMessageTypes::LeaveChat:
            // Held at zero, as leave messages may outnumber the users counted: three of them from
            // a count of 2 give 1, 0 and 0.
            _guildChatOnlineUserCount = std::max(0, _guildChatOnlineUserCount - 1);
            WriteOnlineCount();
            break;
        case ChatMessageTypes::UpdateChat: {
            const std::string* escaped = MessageOf(message);
            if (GuildChatList* list = _chatList.Get()) {
                list->Add(Bubble(message, escaped != nullptr ? *escaped : std::string()));
            }
            break;
        }
        case ChatMessageTypes::JoinGuild:
        case ChatMessageTypes::LeaveGuild: {
            GuildChatEntry notice;
            notice.kind = GuildChatEntry::Kind::Notice;
            notice.highlighted = type == ChatMessageTypes::JoinGuild;
            notice.text = message.senderName + (notice.highlighted ? " joined team" : " leaved team");
            if (GuildChatList* list = _chatList.Get()) {
                list->Add(std::move(notice));
            }
            // A join or leave changes the member list, so the stored guild, and with it the total
            // behind the slash, is read again.
            QuietRefresh();
            break;
        }
        case ChatMessageTypes::UpdateGuild:
            QuietRefresh();
            break;
        default:
            break;
    }
}

// The static empty vector gives the returned reference something to refer to when there is no
// list.
const std::vector<GuildChatEntry>& PanelGuild::ChatEntries() const {
    static const std::vector<GuildChatEntry> none;
    const GuildChatList* list = _chatList.Get();
    return list != nullptr ? list->Entries() : none;
}

void PanelGuild::ClearChat() {
    if (GuildChatList* list = _chatList.Get()) {
        list->Clear();
    }
}

// One text object serves all measuring, and its content is overwritten on each call. It is active
// only during the measurement; without it the height is 0.
float PanelGuild::MeasureMessage(const std::string& message) {
    engine::Text* measure = _chatMeasureText.Get();
    if (measure == nullptr) {
        return 0.0f;
    }
    measure->GetGameObject().SetActive(true);
    measure->SetText(message);
    const float height = measure->PreferredHeight();
    measure->GetGameObject().SetActive(false);
    return height;
}

void PanelGuild::ScrollChatToBottom() {
    if (engine::ScrollRect* scroll = _chatScroll.Get()) {
        scroll->SetVerticalNormalizedPosition(0.0f);
    }
}

// Reads the own guild again without a preloader or warning. A failed read leaves the stored guild
// and the view as they were.
void PanelGuild::QuietRefresh() {
    GuildController* guilds = _guildController.Get();
    if (guilds == nullptr) {
        return;
    }
    // The reply may come after the panel is gone, so the callback holds a reference that it can
    // test instead of this.
    engine::ObjectRef<PanelGuild> self(this);
    guilds->GetGuild(SelfGuildId(), [self](ReturnCodes code, const GetGuildResponseDTO* guild) {
        PanelGuild* panel = self.Get();
        if (panel == nullptr || panel->IsClosed() || code != ReturnCodes::OK || guild == nullptr) {
            return;
        }
        panel->_selfGuildInfo = *guild;
        // The tab is looked at when the reply comes, since the user may have changed it after the
        // request.
        if (panel->_currentGuildTab == GuildTabs::Tab2) {
            panel->BuildGuildInfoTab(*panel->_selfGuildInfo);
        } else if (panel->_currentGuildTab == GuildTabs::Tab1) {
            panel->BuildChatView(*panel->_selfGuildInfo);
        }
    });
}

// Only emptiness is tested, so "   " still enables the button; the click handler turns blank text
// away.
void PanelGuild::OnChatMessageInputFieldValueChanged(const std::string& text) {
    if (engine::Button* send = _chatSendButton.Get()) {
        send->SetInteractable(!text.empty());
    }
}

void PanelGuild::OnSendChatMessageButtonClicked() {
    PlayClickButtonAudio();
    engine::InputField* input = _chatInput.Get();
    if (input == nullptr) {
        return;
    }
    const std::string text = input->GetText();
    input->SetText("");
    if (IsBlank(text)) {
        if (engine::Button* send = _chatSendButton.Get()) {
            send->SetInteractable(false);
        }
        return;
    }
    ChatController* chat = _chatController.Get();
    if (chat == nullptr || !chat->IsConnectedToChatServer()) {
        return;
    }
    // " hi there " is sent as "+hi+there+". The same record goes to AddChatMessage, where Bubble
    // unescapes it, so the local line reads as typed.
    const UpdateChatMessageDTO record(UserId(), Nickname(), engine::UrlEscape::Escape(text));
    chat->SendTextMessageToChatServer(ChatMessageTypes::UpdateChat, record);
    AddChatMessage(ChatMessageTypes::UpdateChat, record);
    // Unlike for a received message, the view moves wherever it was, so that users see their own
    // line.
    ScrollChatToBottom();
}

}  // namespace quendle
