/*
 * Runs the guild popup against a loopback backend and chat room and checks what the user would see
 * and what was sent. The fixture starts the controllers, registers default answers and offers
 * helpers that read the panel's widgets, the backend's requests and the room's frames. A test sets
 * its answers, opens the popup, calls the click handlers directly and pumps frames until the
 * expected state is reached. Where something must not happen, it pumps for a fixed time and then
 * looks.
 */
#include "game/social/guild_screens/PanelGuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/net/UrlEscape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/records/ChatMessageDTO.h"
#include "game/records/GuildDTO.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatSettings.h"
#include "game/social/guild_screens/GuildChatList.h"
#include "game/social/guild_screens/GuildInfoItem.h"
#include "game/social/guild_screens/GuildItem.h"
#include "game/social/guild_screens/GuildPopup.h"
#include "game/social/guild_screens/GuildPopupContent.h"
#include "game/social/guild_screens/GuildRowList.h"
#include "game/social/guild_screens/GuildUpdateChatItem.h"
#include "game/social/guild_screens/PageGuildAlerts.h"
#include "game/social/guild_screens/PageGuildInfoAdvanced.h"
#include "game/social/guild_screens/PageGuildInfoBasic.h"
#include "game/social/guild_screens/PageGuildUpdate.h"
#include "game/social/guilds/GuildController.h"
#include "plugins/VeltoLogController.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"
#include "tests/peers/ChatRoomPeer.h"

namespace quendle {
namespace {

constexpr const char* Me = "uid-panel-7";
constexpr const char* Key = "Kx7gqTRw2pLm9sVb4nCd8fHj";
constexpr const char* Iv = "Zt3wQ9aB";

// A guild's reply fields with `members` members, the first of them the leader.
std::string GuildJson(const std::string& guildId, const std::string& leader, int members) {
    std::string list;
    for (int i = 0; i < members; ++i) {
        // The leader is always member 0; the others are named by index, so three members are the
        // leader, "m-1" and "m-2".
        const std::string id = i == 0 ? leader : "m-" + std::to_string(i);
        list += (i > 0 ? "," : "") + std::string(R"({"memberId":")") + id + R"(","nickname":"N)" +
                std::to_string(i) + R"(","countryCode":"DE","currentLevel":4,"highScore":9,"weeklyHelp":1})";
    }
    // The fields come without outer braces: Envelope appends them to its own object, while a
    // "guilds" array wraps each set in braces.
    return R"("guildId":")" + guildId + R"(","guild":{"guildName":"Team )" + guildId +
           R"(","guildDescription":"","countryCode":"XX","leaderMemberId":")" + leader +
           R"(","minLevelRequirement":0,"avatar":1,"status":1,"members":[)" + list + "]}";
}

// Code 0 is the success reply in these tests. The comma is added only when there are fields, so an
// empty string still gives valid JSON.
std::string Envelope(int code, const std::string& fields) {
    return R"({"salt":"77","serverReturnCode":)" + std::to_string(code) + R"(,"serverTimestamp":9)" +
           (fields.empty() ? "" : "," + fields) + "}";
}

// The guild popup made from its template over the profile's controllers, a guild and a chat
// client, against the loopback backend and chat room.
class PanelGuildTest : public testing::MetaFixture {
protected:
    PanelGuildTest() : room(Key, Iv) {
        // The settings take the port from the running room and share its cipher values, without
        // which neither side could read the other's frames. They are made current before the chat
        // controller is created.
        ChatSettings settings;
        settings.host = "127.0.0.1";
        settings.port = room.Port();
        settings.cipherKey = Key;
        settings.cipherIv = Iv;
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        ChatSettings::SetCurrent(settings);
        StartUp();
        user->SetSignedInUserId(Me);
        user->SetNickname("Ann");
        user->SetCountryCode("DE");
        engine::World& world = engine.GetWorld();
        guilds = &world.CreateObject("GuildController").AddComponent<GuildController>();
        chat = &world.CreateObject("ChatController").AddComponent<ChatController>();
        // The locator gets both controllers before any popup is made, so the panel can find them
        // when it starts.
        locator->GuildController = guilds;
        locator->ChatController = chat;
        GuildPopupContent::RegisterTemplates(world.Templates());
        // Default answers for opening without a guild: a sync that succeeds and two suggestions,
        // one with 3 members and one with 50.
        Answer("/app/syncUserData", Envelope(0, ""));
        Answer("/app/getAppropriateJoinableGuilds",
               Envelope(0, R"("guilds":[{)" + GuildJson("g-1", "x", 3) + "},{" + GuildJson("g-2", "y", 50) +
                               "}]"));
        engine.Step();
    }

    void Answer(const std::string& path, const std::string& body) {
        // The body is captured by value because the handler runs on later requests, when the
        // argument is gone.
        server.Handle(path, [this, body](const peers::RecordedRequest&) { return Signed(body, Me); });
    }

    // Without a token the popup opens as for a player who is not signed in, and its sync fails.
    // The step after the instantiation lets the new components start.
    void Open(bool signedIn = true) {
        if (signedIn) {
            user->SetToken("tok");
        }
        popup = engine.GetWorld().Instantiate(GuildPopup::TemplateName);
        panel = popup->GetComponentInChildren<PanelGuild>(true);
        engine.Step();
    }

    // Pumps until the backend had `count` requests of the path.
    bool Sent(const std::string& path, std::size_t count = 1) {
        // Waits for at least this many requests; tests that need an exact number compare Count
        // afterwards.
        return Pump([&] { return Count(path) >= count; });
    }
    // Counts from the start of the test, since the list of requests is not emptied between steps.
    std::size_t Count(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
    // A hidden preloader means that the panel waits for no reply.
    bool Idle() {
        return Pump([&] { return !panel->_preloader->ActiveSelf(); });
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& text : panel->_tabTitleTexts) {
            titles.push_back(text->GetText());
        }
        return titles;
    }
    // The rows of a list on show, top first.
    static std::vector<std::string> RowNames(const GuildRowList& list) {
        // Pooled rows can be in any order, so they are sorted by position. Y falls towards the
        // bottom, and its sign is turned: rows at 0 and -200 get the keys 0 and 200, top first.
        // Slots with an inactive body are left out.
        std::vector<std::pair<float, std::string>> rows;
        for (const auto& rect : list._pool->Items()) {
            const auto* slot = rect->GetComponent<GuildRowSlot>();
            if (slot->_body->ActiveSelf()) {
                rows.emplace_back(-rect->AnchoredPosition().y,
                                  rect->GetComponent<GuildItem>()->_guildNameText->GetText());
            }
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (const auto& row : rows) {
            names.push_back(row.second);
        }
        return names;
    }
    // The chat's rows on show, top first, and their bubbles' texts.
    const std::vector<engine::ObjectRef<engine::RectTransform>>& ChatRows() const {
        return panel->_chatList->_pool->Items();
    }
    // Null for a row whose bubble is inactive, such as one that shows a notice, so Bubbles lists
    // only text messages.
    static const GuildUpdateChatItem* BubbleOf(const engine::RectTransform& row) {
        const GuildUpdateChatItem* bubble = row.GetComponent<GuildChatRowSlot>()->_bubble.Get();
        return bubble->GetGameObject().ActiveSelf() ? bubble : nullptr;
    }
    std::vector<std::string> Bubbles() const {
        std::vector<std::string> texts;
        for (const auto& row : ChatRows()) {
            if (const GuildUpdateChatItem* bubble = BubbleOf(*row)) {
                texts.push_back(bubble->_messageText->GetText());
            }
        }
        return texts;
    }
    // Counts the row objects that exist in the world and not the chat's entries, which shows
    // whether rows are reused.
    int ChatRowObjects() {
        return static_cast<int>(engine.GetWorld().FindObjectsOfType<GuildChatRowSlot>().size());
    }
    // SetText raises the change handler just as typing does; SetTextWithoutNotify is used where
    // the filter has to be passed by.
    void Type(engine::InputField& field, const std::string& text) { field.SetText(text); }

    // In guild g-9 with three members, the player its leader; a read of g-1 answers that full
    // guild. The chat view is connected once this returns.
    void OpenInGuild() {
        // Set before the popup opens, so the panel starts in the guild and connects to its room.
        user->SetGuildData(GuildDataDTO{"g-9"});
        server.Handle("/app/getGuild", [](const peers::RecordedRequest& request) {
            const bool other = request.body.find("\"g-1\"") != std::string::npos;
            return Signed(Envelope(0, other ? GuildJson("g-1", "x", 3) : GuildJson("g-9", Me, 3)), Me);
        });
        Open();
        // Also waits for the preloader, which stays until the history has come. A failed assertion
        // here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(
            Pump([&] { return chat->IsConnectedToChatServer() && !panel->_preloader->ActiveSelf(); }));
    }
    // The room may get frames from other users too, so only those of this player are returned, in
    // the order received.
    std::vector<std::string> FramesFromMe() const {
        std::vector<std::string> frames;
        for (const auto& frame : room.ReceivedFrames()) {
            if (frame.userId == Me) {
                frames.push_back(frame.plainText);
            }
        }
        return frames;
    }
    // Expected frames are written by the same serializer as the client's, so a test can compare
    // whole texts, field order included.
    static std::string Wrapper(ChatMessageTypes type, const BaseChatMessageDTO& record) {
        return engine::RecordJson::ToText(ChatMessageWrapperDTO(type, record.ToJson()));
    }

    peers::ChatRoomPeer room;
    GuildController* guilds = nullptr;
    ChatController* chat = nullptr;
    // The world owns both objects, so these pointers are not to be used after the popup is
    // destroyed.
    engine::GameObject* popup = nullptr;
    PanelGuild* panel = nullptr;
};

// Opens without a token. The failed sync must end the flow: the warning shows, the tabs stay
// hidden, no tab is current and the suggestions are not even asked for.
TEST_F(PanelGuildTest, AFailedSyncShowsTheWarningAndNoTab) {
    Open(false);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(panel->_warning->ActiveSelf());
    EXPECT_FALSE(panel->_tabRow->ActiveSelf());
    EXPECT_EQ(static_cast<int>(panel->CurrentGuildTab()), 0);
    EXPECT_EQ(Count("/app/getAppropriateJoinableGuilds"), 0u);
}

// Follows a player from the suggestions through each refusal of the create form to a new guild
// with its chat connected.
TEST_F(PanelGuildTest, APlayerWithoutAGuildSeesTheSuggestedRowsAndCreatesOne) {
    user->SetGold(250);
    Open();
    ASSERT_TRUE(Sent("/app/getAppropriateJoinableGuilds"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"team", "create", "search"}));
    EXPECT_TRUE(panel->_tabRow->ActiveSelf());
    EXPECT_EQ(RowNames(*panel->_suggestedList), (std::vector<std::string>{"Team g-1", "Team g-2"}));

    panel->OnGuildTabButtonClicked(GuildTabs::Tab2);
    engine::InputField& name = *panel->_createNameInput;
    // The filter drops a character outside the pattern as it is typed.
    Type(name, "Ab!");
    EXPECT_EQ(name.GetText(), "Ab");
    // Each case passes the checks before the one it is meant for: "Ab" is not empty but too short,
    // and "Abc" is a good name with gold one below the price of 200.
    struct Case {
        std::string name;
        int gold;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{{"", 250, "* Team name cannot be empty!"},
                                           {"Ab", 250, "* At least 3 character needed!"},
                                           {"Abc", 199, "* Not enough gold!"}}) {
        SCOPED_TRACE(c.name);
        // Set without the change handler, so that the click's own checks are tested and not the
        // filter.
        name.SetTextWithoutNotify(c.name);
        user->SetGold(c.gold);
        panel->OnCreateGuildButtonClicked();
        EXPECT_EQ(panel->_createErrorText->GetText(), c.error);
        EXPECT_TRUE(panel->_createErrorText->GetGameObject().ActiveSelf());
    }
    name.SetTextWithoutNotify("Ab$c");
    panel->OnCreateGuildButtonClicked();
    EXPECT_EQ(panel->_createErrorText->GetText(), "* Invalid character!");
    // None of the refused forms may have reached the backend.
    EXPECT_EQ(Count("/app/createGuild"), 0u);

    Answer("/app/createGuild", Envelope(0, GuildJson("g-new", Me, 1)));
    Answer("/app/getGuild", Envelope(0, GuildJson("g-new", Me, 1)));
    name.SetTextWithoutNotify("Brick Crew");
    user->SetGold(250);
    panel->OnCreateGuildButtonClicked();
    ASSERT_TRUE(Sent("/app/createGuild"));
    ASSERT_TRUE(Pump([&] { return chat->IsConnectedToChatServer(); }));
    EXPECT_EQ(room.Connections()[0].roomId, "g-new");
    // The price is taken once, after the good reply: 250 - 200 = 50.
    EXPECT_EQ(user->GetGold(), 50);
    // With a guild, the first two tabs change from "team" and "create" to "chat" and "team".
    EXPECT_EQ(Titles(), (std::vector<std::string>{"chat", "team", "search"}));
    EXPECT_EQ(panel->CurrentGuildTab(), GuildTabs::Tab1);
}

// Covers the chat from the kept history to the end of the connection: counting, sending,
// highlighting, following the newest message, and logging.
TEST_F(PanelGuildTest, TheChatShowsKeptHistoryCountsMembersAndSendsTheTextAsTyped) {
    room.SetHistory("g-9",
                    {Wrapper(ChatMessageTypes::UpdateChat, UpdateChatMessageDTO("m-1", "Bo", "hello+there")),
                     Wrapper(ChatMessageTypes::JoinGuild, JoinGuildMessageDTO("m-2", "Cy")),
                     Wrapper(ChatMessageTypes::UpdateChat, UpdateChatMessageDTO(Me, "Ann", "mine"))});
    // Logging is switched on so that the search of the captured log near the end means something.
    velto::VeltoLogController::IsLoggingEnabled = true;
    engine::LogCapture capture;
    OpenInGuild();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"chat", "team", "search"}));
    // The join notice in the history gives no bubble, and "+" is shown as a space.
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"hello there", "mine"}));
    // The first number is the room's count when connecting, the second the three members of g-9.
    EXPECT_EQ(panel->_chatOnlineCountText->GetText(), "1/3");
    EXPECT_EQ(room.Connections().back().roomId, "g-9");
    // Each bubble is as high as its measured text over the template's initial size, and so is its row.
    const GuildUpdateChatItem* first = BubbleOf(*ChatRows().front());
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->_rectTransform->SizeDelta().y, first->_initialGuildChatItemSize);
    EXPECT_FLOAT_EQ(ChatRows().front()->Height(), first->_rectTransform->SizeDelta().y);

    room.SendWrapper("g-9", Wrapper(ChatMessageTypes::JoinChat, JoinChatMessageDTO("m-1", "Bo", "Bo")));
    ASSERT_TRUE(Pump([&] { return panel->GuildChatOnlineUserCount() == 2; }));
    // One leave more than there are users: from 2 the count goes to 1, then 0, and stays at 0.
    for (int i = 0; i < 3; ++i) {
        room.SendWrapper("g-9", Wrapper(ChatMessageTypes::LeaveChat, LeaveChatMessageDTO("m-1", "Bo", "")));
    }
    ASSERT_TRUE(Pump([&] { return panel->_chatOnlineCountText->GetText() == "0/3"; }));

    engine::InputField& input = *panel->_chatInput;
    // Spaces alone enable the button while typing; the click must send nothing and switch it off
    // again.
    Type(input, "   ");
    panel->OnSendChatMessageButtonClicked();
    EXPECT_FALSE(panel->_chatSendButton->Interactable());
    Type(input, " hi there ");
    EXPECT_TRUE(panel->_chatSendButton->Interactable());
    panel->OnSendChatMessageButtonClicked();
    EXPECT_EQ(input.GetText(), "");
    ASSERT_TRUE(room.WaitForFrames(1));
    // One frame in all proves that the blank text was not sent, and the spaces at both ends of the
    // real one are kept as "+".
    EXPECT_EQ(FramesFromMe(),
              (std::vector<std::string>{
                  Wrapper(ChatMessageTypes::UpdateChat, UpdateChatMessageDTO(Me, "Ann", "+hi+there+"))}));
    EXPECT_EQ(Bubbles().back(), " hi there ");
    engine.Step();
    const GuildUpdateChatItem* mine = BubbleOf(*ChatRows().back());
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->_highlight->ActiveSelf());
    // Scrolled up, a new message leaves the view where it is; at the bottom it follows.
    for (int i = 0; i < 12; ++i) {
        // Enough lines to make the content higher than the view, without which there would be
        // nothing to scroll.
        Type(input, "line " + std::to_string(i));
        panel->OnSendChatMessageButtonClicked();
    }
    engine.Step();
    engine::ScrollRect& scroll = *panel->_chatScroll;
    EXPECT_LE(scroll.VerticalNormalizedPosition(), 0.05f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    // The wait counts entries and not rows, because a message outside the view may have no row to
    // look at.
    const std::size_t shown = panel->ChatEntries().size();
    room.SendWrapper("g-9", Wrapper(ChatMessageTypes::UpdateChat, UpdateChatMessageDTO("m-1", "Bo", "up")));
    ASSERT_TRUE(Pump([&] { return panel->ChatEntries().size() == shown + 1; }));
    // The content grows by one row, which moves the normalised position a little, hence the
    // tolerance.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 0.1f);
    // Inside the follow range of 0.05, so the next message must bring the view to exactly 0.
    scroll.SetVerticalNormalizedPosition(0.02f);
    room.SendWrapper("g-9", Wrapper(ChatMessageTypes::UpdateChat, UpdateChatMessageDTO("m-1", "Bo", "down")));
    ASSERT_TRUE(Pump([&] { return panel->ChatEntries().size() == shown + 2; }));
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    // Message texts, escaped or plain, and the user's id must not appear in the log.
    for (const char* secret : {"hi+there", " hi there ", "hello", Me}) {
        EXPECT_FALSE(capture.Contains(secret)) << secret;
    }
    // The flag is static, so it is switched off again for the tests that follow.
    velto::VeltoLogController::IsLoggingEnabled = false;

    // Closing the popup ends the connection.
    engine.GetWorld().Destroy(*popup);
    engine.Step();
    EXPECT_FALSE(chat->IsConnectedToChatServer());
}

// Checks that the number of row objects depends on the height of the view and not on the 300
// messages, while order, heights and scrolling stay right.
TEST_F(PanelGuildTest, ALongHistoryMakesOnlyTheBubblesNearTheViewAndTheViewStillFollowsTheNewest) {
    // One to four lines of text by turn, so the bubbles differ in height.
    std::vector<std::string> history;
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
        std::string text = "message " + std::to_string(i);
        // Adds none to three long pieces by turn: message 4 has none, message 7 has three.
        for (int line = 0; line < i % 4; ++line) {
            text += " and some more words that wrap onto a line of their own";
        }
        texts.push_back(text);
        // Every fifth message is the player's own. The texts are escaped because the panel
        // unescapes what it receives.
        history.push_back(
            Wrapper(ChatMessageTypes::UpdateChat,
                    UpdateChatMessageDTO(i % 5 == 0 ? Me : "m-1", "Bo", engine::UrlEscape::Escape(text))));
    }
    room.SetHistory("g-9", history);
    OpenInGuild();
    ASSERT_TRUE(Pump([&] { return panel->ChatEntries().size() == 300; }));
    engine.Step();
    // At the bottom: the newest bubbles, in order, each row as high as its measured text.
    const std::vector<std::string> shown = Bubbles();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), texts.back());
    // The rows must be the tail of the history without a gap: if nine are on show, they are
    // messages 291 to 299.
    EXPECT_EQ(shown,
              std::vector<std::string>(texts.end() - static_cast<std::ptrdiff_t>(shown.size()), texts.end()));
    // 1160 / 200 is 5.8, so five whole rows and a part at either end make seven at most; two spare
    // rows beyond each end make eleven.
    EXPECT_LE(ChatRowObjects(), 12)
        << "a 1160-high view of bubbles at least 200 high, and two beyond each end";
    std::set<float> heights;
    for (const auto& row : ChatRows()) {
        const GuildUpdateChatItem* bubble = BubbleOf(*row);
        ASSERT_NE(bubble, nullptr);
        EXPECT_FLOAT_EQ(row->Height(), bubble->_rectTransform->SizeDelta().y);
        heights.insert(row->Height());
    }
    // Guards the test itself: with equal heights the comparison above would say little about
    // measuring.
    EXPECT_GE(heights.size(), 3U);

    // A new message follows at the bottom, on a row made for it while the count stays bounded.
    room.SendWrapper("g-9",
                     Wrapper(ChatMessageTypes::UpdateChat, UpdateChatMessageDTO("m-1", "Bo", "newest")));
    ASSERT_TRUE(Pump([&] { return panel->ChatEntries().size() == 301; }));
    engine.Step();
    engine::ScrollRect& scroll = *panel->_chatScroll;
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(Bubbles().back(), "newest");
    EXPECT_LE(ChatRowObjects(), 12);

    // Scrolled to the top, the oldest are on show and stay there when another message comes.
    scroll.SetVerticalNormalizedPosition(1.0f);
    engine.Step();
    EXPECT_EQ(Bubbles().front(), texts.front());
    room.SendWrapper("g-9",
                     Wrapper(ChatMessageTypes::UpdateChat, UpdateChatMessageDTO("m-1", "Bo", "later")));
    ASSERT_TRUE(Pump([&] { return panel->ChatEntries().size() == 302; }));
    engine.Step();
    // New content is added below, so a view at the very top keeps both its position and its first
    // message.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(Bubbles().front(), texts.front());
    EXPECT_LE(ChatRowObjects(), 12);
}

// Leaves the guild by the info page and its alert, and expects the panel of a player without a
// guild.
TEST_F(PanelGuildTest, LeavingShowsTheLeaveAnswersListOnceTheRoomHasClosed) {
    OpenInGuild();
    // The leave reply brings the new suggestions itself, which is why the last line expects no
    // separate request for them.
    Answer("/app/leaveGuild", Envelope(0, R"("guilds":[{)" + GuildJson("g-5", "z", 2) + "}]"));
    panel->OnGuildInfoButtonClicked();
    ASSERT_EQ(panel->CurrentGuildPage(), GuildPages::GuildBasicInfo);
    // Only the leader sees the update button.
    auto* basic = panel->_pages[0]->GetComponent<PageGuildInfoBasic>();
    EXPECT_TRUE(basic->_updateButton->ActiveSelf());
    EXPECT_TRUE(basic->_leaveButton->ActiveSelf());
    basic->OnLeaveButtonClicked();
    ASSERT_EQ(panel->CurrentGuildPage(), GuildPages::GuildLeaveTeamAlert);
    panel->_pages[3]->GetComponent<PageGuildLeaveTeamAlert>()->OnLeaveButtonClicked();
    // The page closes only when the room has ended the connection, as the notice was sent over an
    // open one.
    ASSERT_TRUE(Pump([&] { return panel->CurrentGuildPage() == GuildPages::None; }));
    // The room records frames on its own thread, so the notice is waited for before it is read.
    ASSERT_TRUE(Pump([&] { return !FramesFromMe().empty(); }));
    EXPECT_EQ(FramesFromMe().back(), Wrapper(ChatMessageTypes::LeaveGuild, LeaveGuildMessageDTO(Me, "Ann")));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"team", "create", "search"}));
    EXPECT_EQ(RowNames(*panel->_suggestedList), (std::vector<std::string>{"Team g-5"}));
    EXPECT_EQ(Count("/app/getAppropriateJoinableGuilds"), 0u);
}

// Changes from g-9 to g-1 while the new room refuses the connection. The stored action must run
// once only, or each failure would start another attempt.
TEST_F(PanelGuildTest, ChangingGuildConnectsOnceAfterTheOldRoomClosedEvenWhenTheNewRoomRefuses) {
    OpenInGuild();
    Answer("/app/joinGuild", Envelope(0, GuildJson("g-1", "x", 4)));
    panel->OnJoinGuildButtonClicked("g-1");
    auto* info = panel->_pages[1]->GetComponent<PageGuildInfoAdvanced>();
    ASSERT_TRUE(Pump([&] { return info->NewGuildInfo().has_value(); }));
    // A full guild: the change confirmation does not check, the backend decides.
    info->OnJoinButtonClicked();
    ASSERT_EQ(panel->CurrentGuildPage(), GuildPages::GuildChangeTeamAlert);
    // Set only now, when the connection to g-9 is already open, so that just the new room is
    // refused.
    room.RefuseUpgrades(403);
    int errors = 0;
    chat->ChatServerErrorOccured.Add([&] { ++errors; });
    panel->_pages[4]->GetComponent<PageGuildChangeTeamAlert>()->OnJoinButtonClicked();
    ASSERT_TRUE(Sent("/app/joinGuild"));
    ASSERT_TRUE(Pump([&] { return errors > 0; }));
    const auto afterFailure = room.Connections().size();
    // The condition never holds, so this pumps for the full three seconds and gives a repeated
    // connect time to show itself.
    Pump([] { return false; }, std::chrono::seconds(3));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(room.Connections().size(), afterFailure);
    // The first connection is the one to g-9, the second the refused one to g-1.
    ASSERT_EQ(afterFailure, 2u);
    EXPECT_EQ(room.Connections()[1].roomId, "g-1");
    ASSERT_FALSE(FramesFromMe().empty());
    EXPECT_EQ(FramesFromMe().back(), Wrapper(ChatMessageTypes::LeaveGuild, LeaveGuildMessageDTO(Me, "Ann")));
    EXPECT_EQ(panel->CurrentGuildPage(), GuildPages::None);
    // No history will come from a refused room, so the error has to clear the preloader, and the
    // message part stays hidden.
    EXPECT_FALSE(panel->_preloader->ActiveSelf());
    EXPECT_FALSE(panel->_chatMessagePart->ActiveSelf());
}

// The room keeps the connection open after the leave notice, so the change flow stays pending
// until the test closes the room.
TEST_F(PanelGuildTest, WithASilentServiceTheChangePageStaysUsableUntilTheConnectionEnds) {
    OpenInGuild();
    room.KeepOpenAfterLeave(true);
    Answer("/app/joinGuild", Envelope(0, GuildJson("g-1", "x", 3)));
    panel->OnJoinGuildButtonClicked("g-1");
    auto* info = panel->_pages[1]->GetComponent<PageGuildInfoAdvanced>();
    ASSERT_TRUE(Pump([&] { return info->NewGuildInfo().has_value(); }));
    info->OnJoinButtonClicked();
    auto* change = panel->_pages[4]->GetComponent<PageGuildChangeTeamAlert>();
    change->OnJoinButtonClicked();
    ASSERT_TRUE(Sent("/app/joinGuild"));
    // The notice shows that the flow has reached the point where it waits for the end of the
    // connection.
    ASSERT_TRUE(Pump([&] {
        return !FramesFromMe().empty() && FramesFromMe().back() == Wrapper(ChatMessageTypes::LeaveGuild,
                                                                           LeaveGuildMessageDTO(Me, "Ann"));
    }));
    Pump([] { return false; }, std::chrono::seconds(1));
    // No time-out of its own: the page waits on show with its input free.
    EXPECT_EQ(panel->CurrentGuildPage(), GuildPages::GuildChangeTeamAlert);
    EXPECT_TRUE(panel->_canvasGroup->Interactable());
    // No connection to the new guild may be tried while the old one is still open.
    EXPECT_EQ(room.Connections().size(), 1u);
    // Closing the old room runs the waiting action, which shows the first tab and connects to g-1.
    room.CloseRoom("g-9", 1000);
    ASSERT_TRUE(Pump([&] { return chat->IsConnectedToChatServer() && room.Connections().size() == 2; }));
    EXPECT_EQ(room.Connections()[1].roomId, "g-1");
    EXPECT_EQ(panel->CurrentGuildPage(), GuildPages::None);
    // The join notice goes out only once the new connection is open, and it reaches the room's
    // records later still, so it has a wait of its own.
    ASSERT_TRUE(Pump([&] {
        return !FramesFromMe().empty() &&
               FramesFromMe().back() == Wrapper(ChatMessageTypes::JoinGuild, JoinGuildMessageDTO(Me, "Ann"));
    }));
}

// Goes through the reasons a join is turned down. The first three cases are decided on the page
// and send nothing; the last two are sent and refused by the reply code.
TEST_F(PanelGuildTest, TheOtherGuildsPageChecksAJoinAndShowsTheBackendsRefusals) {
    struct Case {
        const char* guildId;
        bool inGuild;
        int members;
        int minLevel;
        int code;
        const char* error;
        bool sent;
    };
    const Case cases[] = {
        {"g-9", true, 3, 0, 0, "* Already in the same team!", false},
        {"g-1", false, 50, 0, 0, "* Team already full!", false},
        {"g-1", false, 3, 99, 0, "* Your level not enough!", false},
        {"g-1", false, 3, 0, 68, "* Your level not enough!", true},
        {"g-1", false, 3, 0, 62, "* Something went wrong!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guildId) + " " + c.error);
        const std::string fields = GuildJson(c.guildId, "x", c.members);
        std::string row = fields;
        const std::string noLevel = R"("minLevelRequirement":0)";
        const std::size_t at = row.find(noLevel);
        ASSERT_NE(at, std::string::npos);
        // GuildJson writes a minimum level of 0, which is replaced by the case's value: 99 is far
        // above the player's level.
        row.replace(at, noLevel.size(), "\"minLevelRequirement\":" + std::to_string(c.minLevel));
        server.Handle("/app/getGuild",
                      [row](const peers::RecordedRequest&) { return Signed(Envelope(0, row), Me); });
        Answer("/app/joinGuild", Envelope(c.code, c.code == 0 ? row : ""));
        user->SetGuildData(GuildDataDTO{c.inGuild ? c.guildId : ""});
        // Requests add up over the cases, so each compares with the number before its own click.
        const std::size_t joins = Count("/app/joinGuild");
        Open();
        ASSERT_TRUE(Pump(
            [&] { return panel->CurrentGuildTab() == GuildTabs::Tab1 && !panel->_preloader->ActiveSelf(); }));
        panel->OnJoinGuildButtonClicked(c.guildId);
        auto* info = panel->_pages[1]->GetComponent<PageGuildInfoAdvanced>();
        // The join button appears only with the guild that was read, so the click waits for both.
        ASSERT_TRUE(
            Pump([&] { return info->NewGuildInfo().has_value() && info->_joinButton->ActiveSelf(); }));
        // The argument record carries the player's guild only when it was read.
        info->OnJoinButtonClicked();
        // A refusal by the backend comes later than the click, while the page's own refusals are
        // on show at once.
        if (c.sent) {
            ASSERT_TRUE(Sent("/app/joinGuild", joins + 1));
            ASSERT_TRUE(Pump([&] { return info->_joinErrorText->GetGameObject().ActiveSelf(); }));
        }
        EXPECT_EQ(info->_joinErrorText->GetText(), c.error);
        EXPECT_TRUE(info->_joinErrorText->GetGameObject().ActiveSelf());
        EXPECT_EQ(Count("/app/joinGuild"), joins + (c.sent ? 1 : 0));
        EXPECT_EQ(panel->CurrentGuildPage(), GuildPages::GuildAdvancedInfo);
        // The next case opens a new popup over the same controllers, so the old one goes at once
        // and the connection that the g-9 case opened is ended.
        engine.GetWorld().DestroyImmediate(*popup);
        chat->DisconnectFromChatServer();
    }
}

// Updates the guild as its leader and checks the request, the header, the stored guild and the
// notice to the room.
TEST_F(PanelGuildTest, AnUpdateSendsNoCountryAndTheHeaderShowsTheNewValues) {
    OpenInGuild();
    Answer("/app/updateGuild", Envelope(0, ""));
    panel->OnGuildTabButtonClicked(GuildTabs::Tab2);
    panel->OnGuildInfoButtonClicked();
    panel->_pages[0]->GetComponent<PageGuildInfoBasic>()->OnUpdateButtonClicked();
    ASSERT_EQ(panel->CurrentGuildPage(), GuildPages::GuildUpdate);
    auto* update = panel->_pages[2]->GetComponent<PageGuildUpdate>();
    EXPECT_EQ(update->_nameInput->GetText(), "Team g-9");
    // The player's level 1 allows no higher minimum level, and 0 none lower.
    EXPECT_FALSE(update->_rightArrow->Interactable());
    EXPECT_FALSE(update->_leftArrow->Interactable());
    update->_nameInput->SetText("New Name");
    update->_descriptionInput->SetText("Fresh words");
    update->OnUpdateButtonClicked();
    ASSERT_TRUE(Sent("/app/updateGuild"));
    ASSERT_TRUE(Pump([&] { return panel->CurrentGuildPage() == GuildPages::None; }));
    const std::string body = server.Requests().back().body;
    // The update must leave the country out of the request.
    EXPECT_EQ(body.find("countryCode"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("guildName":"New Name")"), std::string::npos) << body;
    EXPECT_EQ(panel->_guildInfoHeader->_guildNameText->GetText(), "New Name");
    EXPECT_EQ(panel->_guildInfoHeader->_guildDescriptionText->GetText(), "Fresh words");
    // The guild had an empty description before, so its text must now be on show as well as
    // filled.
    EXPECT_TRUE(panel->_guildInfoHeader->_guildDescriptionText->GetGameObject().ActiveSelf());
    EXPECT_EQ(GuildDTO::From(panel->SelfGuildInfo()->guild)->guildName, "New Name");
    // The chat peer gets the notice on its own thread: wait for it before reading it.
    ASSERT_TRUE(Pump([&] { return !FramesFromMe().empty(); }));
    EXPECT_EQ(FramesFromMe().back(),
              Wrapper(ChatMessageTypes::UpdateGuild, UpdateGuildMessageDTO(Me, "Ann")));
}

// Closes the popup while the request for suggestions is on its way; the late reply must not fill
// the list.
TEST_F(PanelGuildTest, AnAnswerAfterThePopupClosedChangesNothing) {
    Open();
    ASSERT_TRUE(Pump([&] { return panel->CurrentGuildTab() == GuildTabs::Tab1; }));
    popup->SetActive(false);
    // The request has to have gone out, or the empty list below would prove nothing. The pump
    // after it leaves the reply a second to arrive.
    ASSERT_TRUE(Sent("/app/getAppropriateJoinableGuilds"));
    Pump([] { return false; }, std::chrono::seconds(1));
    EXPECT_TRUE(
        panel->_suggestedList->GetComponent<velto::VeltoVerticalScrollRectPoolController>()->Items().empty());
}

}  // namespace
}  // namespace quendle
