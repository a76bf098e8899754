#include "game/social/guild_screens/PanelGuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/records/ChatMessageDTO.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatSettings.h"
#include "game/social/guild_screens/GuildItem.h"
#include "game/social/guild_screens/GuildPopup.h"
#include "game/social/guild_screens/GuildPopupContent.h"
#include "game/social/guild_screens/GuildRowList.h"
#include "game/social/guild_screens/GuildUpdateChatItem.h"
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
        const std::string id = i == 0 ? leader : "m-" + std::to_string(i);
        list += (i > 0 ? "," : "") + std::string(R"({"memberId":")") + id + R"(","nickname":"N)" +
                std::to_string(i) + R"(","countryCode":"DE","currentLevel":4,"highScore":9,"weeklyHelp":1})";
    }
    return R"("guildId":")" + guildId + R"(","guild":{"guildName":"Team )" + guildId +
           R"(","guildDescription":"","countryCode":"XX","leaderMemberId":")" + leader +
           R"(","minLevelRequirement":0,"avatar":1,"status":1,"members":[)" + list + "]}";
}

std::string Envelope(int code, const std::string& fields) {
    return R"({"salt":"77","serverReturnCode":)" + std::to_string(code) + R"(,"serverTimestamp":9)" +
           (fields.empty() ? "" : "," + fields) + "}";
}

// The guild popup made from its template over the profile's controllers, a guild and a chat
// client, against the loopback backend and chat room.
class PanelGuildTest : public testing::MetaFixture {
protected:
    PanelGuildTest() : room(Key, Iv) {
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
        locator->GuildController = guilds;
        locator->ChatController = chat;
        GuildPopupContent::RegisterTemplates(world.Templates());
        Answer("/app/syncUserData", Envelope(0, ""));
        Answer("/app/getAppropriateJoinableGuilds",
               Envelope(0, R"("guilds":[{)" + GuildJson("g-1", "x", 3) + "},{" + GuildJson("g-2", "y", 50) +
                               "}]"));
        engine.Step();
    }

    void Answer(const std::string& path, const std::string& body) {
        server.Handle(path, [this, body](const peers::RecordedRequest&) { return Signed(body, Me); });
    }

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
        return Pump([&] { return Count(path) >= count; });
    }
    std::size_t Count(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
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
    std::vector<std::string> Bubbles() const {
        std::vector<std::string> texts;
        for (const auto& item : panel->ChatItems()) {
            if (const auto* bubble = item->GetComponent<GuildUpdateChatItem>()) {
                texts.push_back(bubble->_messageText->GetText());
            }
        }
        return texts;
    }
    void Type(engine::InputField& field, const std::string& text) { field.SetText(text); }

    peers::ChatRoomPeer room;
    GuildController* guilds = nullptr;
    ChatController* chat = nullptr;
    engine::GameObject* popup = nullptr;
    PanelGuild* panel = nullptr;
};

TEST_F(PanelGuildTest, AFailedSyncShowsTheWarningAndNoTab) {
    Open(false);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(panel->_warning->ActiveSelf());
    EXPECT_FALSE(panel->_tabRow->ActiveSelf());
    EXPECT_EQ(static_cast<int>(panel->CurrentGuildTab()), 0);
    EXPECT_EQ(Count("/app/getAppropriateJoinableGuilds"), 0u);
}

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
    struct Case {
        std::string name;
        int gold;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{{"", 250, "* Team name cannot be empty!"},
                                           {"Ab", 250, "* At least 3 character needed!"},
                                           {"Abc", 199, "* Not enough gold!"}}) {
        SCOPED_TRACE(c.name);
        name.SetTextWithoutNotify(c.name);
        user->SetGold(c.gold);
        panel->OnCreateGuildButtonClicked();
        EXPECT_EQ(panel->_createErrorText->GetText(), c.error);
        EXPECT_TRUE(panel->_createErrorText->GetGameObject().ActiveSelf());
    }
    name.SetTextWithoutNotify("Ab$c");
    panel->OnCreateGuildButtonClicked();
    EXPECT_EQ(panel->_createErrorText->GetText(), "* Invalid character!");
    EXPECT_EQ(Count("/app/createGuild"), 0u);

    Answer("/app/createGuild", Envelope(0, GuildJson("g-new", Me, 1)));
    Answer("/app/getGuild", Envelope(0, GuildJson("g-new", Me, 1)));
    name.SetTextWithoutNotify("Brick Crew");
    user->SetGold(250);
    panel->OnCreateGuildButtonClicked();
    ASSERT_TRUE(Sent("/app/createGuild"));
    ASSERT_TRUE(Pump([&] { return chat->IsConnectedToChatServer(); }));
    EXPECT_EQ(room.Connections()[0].roomId, "g-new");
    EXPECT_EQ(user->GetGold(), 50);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"chat", "team", "search"}));
    EXPECT_EQ(panel->CurrentGuildTab(), GuildTabs::Tab1);
}

}  // namespace
}  // namespace quendle
