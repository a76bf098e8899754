#include "game/social/guilds/GuildController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/meta/profile/MetaFixture.h"
#include "game/records/GuildDTO.h"
#include "plugins/VeltoLogController.h"

namespace quendle {
namespace {

constexpr const char* UserId = "uid-guild-9";

// One guild as the backend sends it, with its envelope; "@" stands for the reply's own salt.
std::string GuildReply(int code, const std::string& guildId) {
    return R"({"salt":"551","serverReturnCode":)" + std::to_string(code) +
           R"(,"serverTimestamp":9,"guildId":")" + guildId +
           R"(","guild":{"guildName":"Bricks","guildDescription":"We break","countryCode":"DE",)"
           R"("leaderMemberId":"uid-guild-9","minLevelRequirement":5,"avatar":1,"status":1,"totalGuildScore":70,)"
           R"("totalWeeklyHelp":3,"members":[{"memberId":"uid-guild-9","facebookId":"","nickname":"Ann",)"
           R"("countryCode":"de","currentLevel":12,"highScore":700,"guildScore":7,"weeklyHelp":3,"joinTimestamp":100}]}})";
}

std::string GuildsReply(int code, const std::string& guilds) {
    return R"({"salt":"552","serverReturnCode":)" + std::to_string(code) +
           R"(,"serverTimestamp":9,"guilds":)" + guilds + "}";
}

class GuildControllerTest : public testing::MetaFixture {
protected:
    GuildControllerTest() {
        StartUp();
        user->SetSignedInUserId(UserId);
        user->SetCountryCode("FR");
        guilds = &engine.GetWorld().CreateObject("GuildController").AddComponent<GuildController>();
        locator->GuildController = guilds;
        engine.Step();
        guilds->GuildJoined.Add([this] { events.push_back("joined:" + StoredGuildId()); });
        guilds->GuildLeaved.Add([this] { events.push_back("left:" + StoredGuildId()); });
    }

    std::string StoredGuildId() const {
        const auto& data = user->GetGuildData();
        return data ? data->guildId : "(none)";
    }

    // The request the server got last, its body with "@" for its salt, and whether its hash holds.
    std::string LastBody() {
        const auto requests = server.Requests();
        const peers::RecordedRequest& sent = requests.back();
        const std::string salt = SaltOf(sent.body);
        EXPECT_EQ(sent.Header("hash"), Digest(salt + UserId, sent.body)) << sent.path;
        std::string body = sent.body;
        body.replace(body.find(salt), salt.size(), "@");
        return sent.path + " " + body;
    }

    GuildController* guilds = nullptr;
    std::vector<std::string> events;
};

TEST_F(GuildControllerTest, EachOperationSendsItsPathAndBodyAndHandsOnTheAnswer) {
    struct Case {
        const char* path;
        std::string reply;
        std::function<void(std::function<void(int, bool)>)> send;
        std::string sent;
    };
    const auto guild = [](auto done) {
        return [done](ReturnCodes code, const GetGuildResponseDTO* reply) {
            done(static_cast<int>(code), reply != nullptr);
        };
    };
    const auto list = [](auto done) {
        return [done](ReturnCodes code, const std::vector<GetGuildResponseDTO>* reply) {
            done(static_cast<int>(code), reply != nullptr);
        };
    };
    const Case cases[] = {
        {"/app/getAppropriateJoinableGuilds", GuildsReply(0, "[]"),
         [&](auto done) { guilds->GetAppropriateJoinableGuilds(list(done)); },
         R"(/app/getAppropriateJoinableGuilds {"salt":"@","countryCode":"fr"})"},
        {"/app/searchAppropriateGuilds", GuildsReply(0, "[]"),
         [&](auto done) { guilds->SearchAppropriateGuilds("Bri\"ck", list(done)); },
         R"(/app/searchAppropriateGuilds {"salt":"@","countryCode":"fr","searchGuildPattern":"Bri\"ck"})"},
        {"/app/getGuild", GuildReply(0, "g-5"), [&](auto done) { guilds->GetGuild("g-5", guild(done)); },
         R"(/app/getGuild {"salt":"@","guildId":"g-5"})"},
        {"/app/updateGuild", GuildReply(0, "g-5"),
         [&](auto done) {
             guilds->UpdateGuild("g-5", "New", "Desc", 10, 2, 0,
                                 [done](ReturnCodes code) { done(static_cast<int>(code), false); });
         },
         R"(/app/updateGuild {"salt":"@","guildId":"g-5","guildName":"New","guildDescription":"Desc",)"
         R"("minLevelRequirement":10,"avatar":2,"status":0})"},
        {"/app/createGuild", GuildReply(0, "g-new"),
         [&](auto done) { guilds->CreateGuild("Bricks", "We break", 5, 1, 1, guild(done)); },
         R"(/app/createGuild {"salt":"@","guildName":"Bricks","guildDescription":"We break","countryCode":"fr",)"
         R"("minLevelRequirement":5,"avatar":1,"status":1})"},
        {"/app/leaveGuild", GuildsReply(0, "[]"), [&](auto done) { guilds->LeaveGuild("g-new", list(done)); },
         R"(/app/leaveGuild {"salt":"@","guildId":"g-new","countryCode":"fr"})"},
        {"/app/joinGuild", GuildReply(0, "g-answer"),
         [&](auto done) { guilds->JoinGuild("g-asked", guild(done)); },
         R"(/app/joinGuild {"salt":"@","guildId":"g-asked"})"},
    };
    // With the studio logger on, as a development run has it.
    velto::VeltoLogController::IsLoggingEnabled = true;
    for (const Case& c : cases) {
        server.Script(c.path, Signed(c.reply, UserId));
        std::optional<std::pair<int, bool>> answer;
        std::string storedAtCallback;
        c.send([&](int code, bool payload) {
            answer = {code, payload};
            storedAtCallback = StoredGuildId();
        });
        ASSERT_TRUE(Pump([&] { return answer.has_value(); })) << c.path;
        EXPECT_EQ(LastBody(), c.sent);
        EXPECT_EQ(answer->first, 0) << c.path;
        EXPECT_EQ(answer->second, std::string(c.path) != "/app/updateGuild") << c.path;
        if (std::string(c.path) == "/app/createGuild") {
            EXPECT_EQ(storedAtCallback, "g-new");
        }
        if (std::string(c.path) == "/app/joinGuild") {
            // The answer's id, stored before the caller hears of it.
            EXPECT_EQ(storedAtCallback, "g-answer");
        }
    }
    velto::VeltoLogController::IsLoggingEnabled = false;
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(UserId), std::string::npos) << line.message;
    }
    // The empty list of a leave still clears the reference.
    EXPECT_EQ(events, (std::vector<std::string>{"joined:g-new", "left:", "joined:g-answer"}));
    EXPECT_TRUE(guilds->IsUserJoinedGuild());
}

TEST_F(GuildControllerTest, FailuresPassNullAndLeaveTheReference) {
    guilds->JoinGuild(GuildDataDTO{"g-kept"});
    events.clear();
    const struct {
        const char* name;
        peers::ScriptedReply reply;
        int code;
    } cases[] = {
        {"transport", {.status = 500, .body = "oops"}, -1},
        {"wrong hash", {.headers = {{"hash", "bad"}}, .body = GuildReply(0, "g-other")}, -10},
        {"backend code", Signed(GuildReply(72, "g-other"), UserId), 72},
    };
    for (const auto& c : cases) {
        for (const char* path : {"/app/joinGuild", "/app/createGuild", "/app/leaveGuild", "/app/getGuild"}) {
            server.Script(path, c.reply);
        }
        std::vector<std::pair<int, bool>> answers;
        const auto guild = [&](ReturnCodes code, const GetGuildResponseDTO* reply) {
            answers.emplace_back(static_cast<int>(code), reply != nullptr);
        };
        guilds->JoinGuild("g-other", guild);
        guilds->CreateGuild("n", "d", 0, 1, 1, guild);
        guilds->GetGuild("g-other", guild);
        guilds->LeaveGuild("g-kept", [&](ReturnCodes code, const std::vector<GetGuildResponseDTO>* reply) {
            answers.emplace_back(static_cast<int>(code), reply != nullptr);
        });
        ASSERT_TRUE(Pump([&] { return answers.size() == 4; })) << c.name;
        for (const auto& answer : answers) {
            EXPECT_EQ(answer, std::make_pair(c.code, false)) << c.name;
        }
        EXPECT_EQ(StoredGuildId(), "g-kept") << c.name;
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(GuildControllerTest, OverlappingRequestsOfOneKindEachReachTheirOwnCaller) {
    server.Handle("/app/getGuild", [](const peers::RecordedRequest& request) {
        const std::string id =
            engine::Json::Get<std::string>(*engine::Json::Parse(request.body), "guildId", "");
        return Signed(GuildReply(0, id), UserId);
    });
    std::vector<std::string> first;
    std::vector<std::string> second;
    guilds->GetGuild("g-a",
                     [&](ReturnCodes, const GetGuildResponseDTO* reply) { first.push_back(reply->guildId); });
    guilds->GetGuild(
        "g-b", [&](ReturnCodes, const GetGuildResponseDTO* reply) { second.push_back(reply->guildId); });
    ASSERT_TRUE(Pump([&] { return first.size() + second.size() == 2; }));
    EXPECT_EQ(first, std::vector<std::string>{"g-a"});
    EXPECT_EQ(second, std::vector<std::string>{"g-b"});
    server.Unhandle("/app/getGuild");
}

TEST_F(GuildControllerTest, TheGuildRowReadsFromTheAnswerAndNotJoinedHasThreeForms) {
    const auto reply = engine::RecordJson::FromText<GetGuildResponseDTO>(GuildReply(0, "g-1"));
    ASSERT_TRUE(reply);
    const auto row = GuildDTO::From(reply->guild);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->leaderMemberId, UserId);
    ASSERT_EQ(row->members.size(), 1U);
    EXPECT_EQ(row->members[0].highScore, 700);
    EXPECT_FALSE(GuildDTO::From(engine::JsonValue()));
    EXPECT_FALSE(GuildDTO::From(engine::JsonValue::parse(R"({"members":"no"})")));

    // Stored as none, as a null id (read back as empty) and as an empty id: never joined.
    velto::VeltoLogController::IsLoggingEnabled = true;
    for (const char* stored : {R"({})", R"({"guildId":null})", R"({"guildId":""})"}) {
        user->SetGuildData(*engine::RecordJson::FromText<GuildDataDTO>(stored));
        EXPECT_FALSE(guilds->IsUserJoinedGuild()) << stored;
    }
    velto::VeltoLogController::IsLoggingEnabled = false;
    // The warning is below the logger's minimum level.
    EXPECT_FALSE(log.Contains("Not Joined Guild Yet!"));
}

}  // namespace
}  // namespace quendle
