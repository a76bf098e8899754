#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/records/ChatMessageDTO.h"
#include "game/records/ChatMessageTypes.h"
#include "game/records/GetGuildResponseDTO.h"
#include "game/records/GuildPages.h"
#include "game/records/GuildTabs.h"
#include "game/social/guild_screens/GuildChatList.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace quendle {

class ChatController;
class GuildController;
class GuildInfoItem;
class GuildPopup;
class GuildRowList;
class PopupArgs;
class SyncController;
class UserController;

// The guild screen inside the guild popup (a guild is a "team" on screen): three tabs by whether
// the player has joined, pages over them, the guild chat, and every guild flow. It lives as long
// as its popup; an answer, sync or chat event that comes once it is closed changes nothing.
class PanelGuild final : public engine::Component {
public:
    // Scene parts.
    engine::ObjectRef<GuildPopup> _guildPopup;
    engine::ObjectRef<engine::CanvasGroup> _canvasGroup;
    engine::ObjectRef<engine::GameObject> _tabRow;
    engine::ObjectRef<engine::GameObject> _tabSelectionRow;
    std::array<engine::ObjectRef<engine::Image>, 3> _tabButtons;
    std::array<engine::ObjectRef<engine::Text>, 3> _tabTitleTexts;
    std::array<engine::ObjectRef<engine::GameObject>, 3> _tabContents;
    engine::ObjectRef<engine::GameObject> _pagesArea;
    // Indexed by page less one.
    std::array<engine::ObjectRef<engine::GameObject>, 5> _pages;
    engine::ObjectRef<engine::GameObject> _preloader;
    engine::ObjectRef<engine::GameObject> _warning;
    engine::ObjectRef<engine::GameObject> _noGuildsWarning;
    engine::ObjectRef<engine::GameObject> _backButton;
    // Chat view.
    engine::ObjectRef<engine::GameObject> _chatContent;
    engine::ObjectRef<engine::GameObject> _chatHeader;
    engine::ObjectRef<engine::GameObject> _chatMessagePart;
    engine::ObjectRef<GuildChatList> _chatList;
    engine::ObjectRef<engine::ScrollRect> _chatScroll;
    engine::ObjectRef<engine::Text> _chatOnlineCountText;
    engine::ObjectRef<engine::Text> _chatGuildNameText;
    engine::ObjectRef<engine::Image> _chatFlagImage;
    engine::ObjectRef<engine::InputField> _chatInput;
    engine::ObjectRef<engine::Button> _chatSendButton;
    engine::ObjectRef<engine::Text> _chatMeasureText;
    // Suggested list, guild info tab and search.
    engine::ObjectRef<engine::GameObject> _suggestedContent;
    engine::ObjectRef<GuildRowList> _suggestedList;
    engine::ObjectRef<engine::GameObject> _guildInfoContent;
    engine::ObjectRef<engine::GameObject> _guildInfoHeaderPart;
    engine::ObjectRef<GuildInfoItem> _guildInfoHeader;
    engine::ObjectRef<GuildRowList> _memberList;
    engine::ObjectRef<engine::GameObject> _searchContent;
    engine::ObjectRef<GuildRowList> _searchList;
    engine::ObjectRef<engine::InputField> _searchInput;
    engine::ObjectRef<engine::Text> _searchErrorText;
    // Create form.
    engine::ObjectRef<engine::GameObject> _createContent;
    engine::ObjectRef<engine::InputField> _createNameInput;
    engine::ObjectRef<engine::InputField> _createDescriptionInput;
    engine::ObjectRef<engine::Text> _createMinLevelText;
    engine::ObjectRef<engine::Text> _createPriceText;
    engine::ObjectRef<engine::Text> _createErrorText;
    engine::ObjectRef<engine::Button> _createLeftArrow;
    engine::ObjectRef<engine::Button> _createRightArrow;

    void Start() override;
    void OnDestroy() override;

    // Handlers of the screen's controls.
    void OnGuildTabButtonClicked(GuildTabs tab);
    void OnBackButtonClicked();
    void OnChatMessageInputFieldValueChanged(const std::string& text);
    void OnSendChatMessageButtonClicked();
    void OnGuildInfoButtonClicked();
    void OnCreateGuildNameInputFieldValueChanged(const std::string& text);
    void OnCreateGuildDescriptionInputFieldValueChanged(const std::string& text);
    void OnSearchGuildNameInputFieldValueChanged(const std::string& text);
    void OnCreateGuildMinLevelRequirementArrowButtonClicked(int changeValue);
    void OnCreateGuildButtonClicked();
    void OnSearchGuildsButtonClicked();
    void OnJoinGuildButtonClicked(const std::string& guildId);

    // What the pages use.
    void SetBackButtonStatus(bool shown);
    void PlayClickButtonAudio();
    void GetForeignGuildInfo(const std::string& guildId,
                             std::function<void(const GetGuildResponseDTO&)> callback);
    void ShowGuildPage(GuildPages page, std::shared_ptr<PopupArgs> args);
    void CloseCurrentGuildPage();
    // Blocks or frees the input of the panel's canvas group.
    void SetInputBlocked(bool blocked);
    // The player's guild as last read; pages write an update into it.
    std::optional<GetGuildResponseDTO>& SelfGuildInfo() { return _selfGuildInfo; }

    GuildTabs CurrentGuildTab() const { return _currentGuildTab; }
    GuildPages CurrentGuildPage() const { return _currentGuildPage; }
    int GuildChatOnlineUserCount() const { return _guildChatOnlineUserCount; }
    int GuildCreateMinLevelRequirement() const { return _guildCreateMinLevelRequirement; }
    // Every line of the chat, of which the chat list shows those near its view.
    const std::vector<GuildChatEntry>& ChatEntries() const;
    bool IsClosed() const;

private:
    using GuildList = std::vector<GetGuildResponseDTO>;

    void OnSyncSucceeded();
    void OnSyncFailed();
    void ShowTab(GuildTabs tab);
    void SetPreloader(bool shown);
    void SetShown(const engine::ObjectRef<engine::GameObject>& part, bool shown);
    void ReadSelfGuild(std::function<void(const GetGuildResponseDTO&)> callback);
    // Hands over the kept record, or reads it with preloader and warning and keeps it.
    void ReadGuild(const std::string& guildId, std::optional<GetGuildResponseDTO>& kept,
                   std::function<void(const GetGuildResponseDTO&)> callback);
    void ReadSuggestedGuilds(std::function<void(const GuildList&)> callback);
    void BuildGuildRows(GuildRowList* list, const GuildList& guilds);
    void BuildGuildInfoTab(const GetGuildResponseDTO& guild);
    void FillGuildInfoHeader(const GetGuildResponseDTO& guild);
    void SetCreateArrows();
    // Drops the last character of a text outside the pattern.
    void FilterInput(engine::InputField* field, const std::string& text);
    // The first failing check of a name, or empty.
    std::string NameError(const std::string& name) const;
    void OnJoinGuild(bool isChangedGuild, const GetGuildResponseDTO& guild);
    void OnLeaveGuild(const GuildList& suggested);
    void OnUpdateGuild(const GetGuildResponseDTO& guild);

    // Chat (PanelGuildChat.cpp).
    void BuildChatView(const GetGuildResponseDTO& guild);
    void AttachChat();
    void DetachChat();
    void SendNotice(ChatMessageTypes type);
    // Sends the leave notice and, once the connection has ended (at once without one), closes the
    // page and shows the first tab.
    void SendLeaveNotice();
    void OnChatConnected();
    void OnChatHistoryReceived(const std::vector<ChatMessageDTO>& history, int onlineUserCount);
    void OnChatMessageReceived(ChatMessageTypes type, const BaseChatMessageDTO& message);
    void OnChatDisconnected();
    void OnChatError();
    // Runs the kept end-of-chat action once.
    void RunChatDisconnectedAction();
    void AddChatMessage(ChatMessageTypes type, const BaseChatMessageDTO& message);
    GuildChatEntry Bubble(const BaseChatMessageDTO& message, const std::string& escapedText);
    void ClearChat();
    void WriteOnlineCount();
    float MeasureMessage(const std::string& message);
    void ScrollChatToBottom();
    void QuietRefresh();
    std::string SelfGuildId() const;
    std::string UserId() const;
    std::string Nickname() const;

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<GuildController> _guildController;
    engine::ObjectRef<SyncController> _syncController;
    engine::ObjectRef<ChatController> _chatController;

    GuildTabs _currentGuildTab = static_cast<GuildTabs>(0);
    GuildPages _currentGuildPage = GuildPages::None;
    std::optional<GetGuildResponseDTO> _selfGuildInfo;
    std::optional<GetGuildResponseDTO> _foreignGuildInfo;
    std::optional<GuildList> _appropriateJoinableGuilds;
    std::optional<GuildList> _appropriateSearchedGuilds;
    bool _guildJoinNew = false;
    int _guildChatOnlineUserCount = 1;
    int _guildCreateStatus = 1;
    int _guildCreateAvatar = 1;
    int _guildCreateMinLevelRequirement = 0;
    std::function<void()> _onChatDisconnected;
    bool _chatAttached = false;
};

}  // namespace quendle
