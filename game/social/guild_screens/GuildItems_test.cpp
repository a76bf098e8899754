/*
 * Makes guild rows, the header and chat items from their registered templates and checks what Init
 * puts into their parts. The fixture builds a small world with a flag controller on the locator,
 * steps it once and registers the templates; the tests then get their items through Make. Most
 * tests call Init twice or more on one item, so they also show that a second call leaves nothing
 * behind from the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/social/flags/CountryFlagController.h"
#include "game/social/guild_screens/GuildInfoChatItem.h"
#include "game/social/guild_screens/GuildInfoItem.h"
#include "game/social/guild_screens/GuildItem.h"
#include "game/social/guild_screens/GuildMemberItem.h"
#include "game/social/guild_screens/GuildScreenContent.h"
#include "game/social/guild_screens/GuildUpdateChatItem.h"

namespace quendle {
namespace {

// The rows and chat items made from their templates in the booted game, whose flag table is the
// shipped one.
// The rows' templates with the one peer they look up: the flags on the locator, a known one
// ("tr") and the unknown one.
class GuildItemsTest : public ::testing::Test, public engine::EngineHarness {
protected:
    GuildItemsTest() {
        engine::GameObject& object = engine.GetWorld().CreateObject("Controllers");
        auto& locator = object.AddComponent<ControllerManager>();
        flags = &object.AddComponent<CountryFlagController>();
        // The table is keyed by sprite name, so the tests rely on this one being named "tr". The
        // sprites are assigned before the step below, because Start reads them once to fill the
        // table.
        flags->CountryFlagSprites = {engine::Sprite::FromAsset("flags/tr.png", 48, 32)};
        flags->UnknownFlag = engine::Sprite::FromAsset("ui/unknown_flag.png", 48, 32);
        // SetFlag reaches the controller only through the locator; without this link it would
        // return early and leave the images as they were.
        locator.CountryFlagController = flags;
        engine.Step();
        GuildScreenContent::RegisterTemplates(engine.GetWorld().Templates());
    }

    // The template must be registered and carry an Item component, as the result is dereferenced.
    // The object belongs to the world, so the reference must not outlive the engine.
    template <class Item>
    Item& Make(const char* templateName) {
        engine::GameObject* object = engine.GetWorld().Instantiate(templateName);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<Item>();
    }

    static std::string TextOf(const engine::ObjectRef<engine::Text>& text) { return text->GetText(); }
    // Reads the part's own active flag, the one SetShown sets.
    static bool Shown(const engine::GameObject& part) { return part.ActiveSelf(); }

    // Points at a component that the world's object holds; the fixture does not own it.
    CountryFlagController* flags = nullptr;
};

TEST_F(GuildItemsTest, GuildRowsShowNameCountAndFlagAndOpenTheirGuild) {
    ASSERT_NE(flags, nullptr);
    auto& row = Make<GuildItem>(GuildScreenContent::GuildItemTemplate);
    std::vector<std::string> opened;
    // Records each id, so the comparison below proves both the id and that one click gives exactly
    // one call.
    row.OnJoinGuild = [&](const std::string& id) { opened.push_back(id); };
    // 900, 3 and 12 are the score, avatar and weekly help, which Init ignores; 50 is the member
    // count and here equals the limit.
    row.Init("g-1", "Brick Crew", "TR", 900, 3, 12, 50);
    EXPECT_EQ(row.GuildId(), "g-1");
    EXPECT_EQ(TextOf(row._guildNameText), "Brick Crew");
    EXPECT_EQ(TextOf(row._guildMemberCountText), "50/50");
    // The code is lower-cased before the look-up.
    EXPECT_EQ(row._guildFlagImage->GetSprite(), flags->GetCountryFlag("tr"));
    // Without this the line above could pass with both sides being the unknown flag, as happens
    // when "tr" is missing from the table.
    EXPECT_NE(row._guildFlagImage->GetSprite(), flags->UnknownFlag);
    row.OnJoinGuildButtonClicked();
    EXPECT_EQ(opened, std::vector<std::string>{"g-1"});

    // An empty code matches no sprite name, and a count of zero is still written out.
    row.Init("g-2", "Nowhere", "", 0, 0, 0, 0);
    EXPECT_EQ(TextOf(row._guildMemberCountText), "0/50");
    EXPECT_EQ(row._guildFlagImage->GetSprite(), flags->UnknownFlag);
}

TEST_F(GuildItemsTest, HeaderHidesAnEmptyDescription) {
    auto& header = Make<GuildInfoItem>(GuildScreenContent::GuildInfoItemTemplate);
    // "zz" is a well-formed code without a sprite, so the header falls back to the unknown flag.
    header.Init("g-1", "Brick Crew", "We break bricks", "zz", 7);
    EXPECT_EQ(TextOf(header._guildDescriptionText), "We break bricks");
    EXPECT_TRUE(Shown(header._guildDescriptionText->GetGameObject()));
    EXPECT_EQ(TextOf(header._guildMemberCountText), "7/50");
    EXPECT_EQ(header._guildFlagImage->GetSprite(), flags->UnknownFlag);
    // The same header again, now without a description: its text object has to go from shown to
    // hidden.
    header.Init("g-1", "Brick Crew", "", "tr", 7);
    EXPECT_FALSE(Shown(header._guildDescriptionText->GetGameObject()));
}

TEST_F(GuildItemsTest, MemberRowsShowOneHighlightAtMostTheLeadersFirst) {
    struct Case {
        bool isMe;
        bool isLeader;
        bool meShown;
        bool leaderShown;
    };
    auto& row = Make<GuildMemberItem>(GuildScreenContent::GuildMemberItemTemplate);
    // The four rows are every pairing of the two flags. Only the last has both set, and there the
    // leader's highlight wins and the player's own stays off.
    for (const Case& c : std::vector<Case>{{false, false, false, false},
                                           {true, false, true, false},
                                           {false, true, false, true},
                                           {true, true, false, true}}) {
        // Names the failing case by its two flags: "10" is the player who is not the leader.
        SCOPED_TRACE(std::to_string(c.isMe) + std::to_string(c.isLeader));
        row.Init(3, "Ayla", "tr", 120, 45000, 9, c.isMe, c.isLeader);
        EXPECT_EQ(Shown(*row._meHighlight), c.meShown);
        EXPECT_EQ(Shown(*row._leaderHighlight), c.leaderShown);
        // IsMe still answers true for a leading player, although that highlight is hidden.
        EXPECT_EQ(row.IsMe(), c.isMe);
        EXPECT_EQ(row.IsLeader(), c.isLeader);
    }
    // Rank and texts are the same in all four cases, so checking them once after the loop is
    // enough.
    EXPECT_EQ(row.Rank(), 3);
    EXPECT_EQ(TextOf(row._memberRankText), "3.");
    EXPECT_EQ(TextOf(row._memberNicknameText), "Ayla");
    EXPECT_EQ(TextOf(row._memberCurrentLevelText), "120");
    EXPECT_EQ(TextOf(row._memberHighScoreText), "45000");
    EXPECT_EQ(TextOf(row._memberHelpCountText), "9");
}

TEST_F(GuildItemsTest, ChatNoticesHighlightOnlyAJoin) {
    auto& notice = Make<GuildInfoChatItem>(GuildScreenContent::GuildInfoChatItemTemplate);
    // The join comes first, so that the second Init has a visible highlight to switch off.
    notice.Init("Ayla joined team", true);
    EXPECT_EQ(TextOf(notice._infoMessageText), "Ayla joined team");
    EXPECT_TRUE(Shown(*notice._highlight));
    notice.Init("Ayla leaved team", false);
    EXPECT_FALSE(Shown(*notice._highlight));
}

TEST_F(GuildItemsTest, BubblesGrowByTheMeasuredHeightAndSideWithTheirSender) {
    auto& bubble = Make<GuildUpdateChatItem>(GuildScreenContent::GuildUpdateChatItemTemplate);
    // Read before Init, because only the height and the content's x may change; width and y are
    // compared with these values afterwards.
    const float width = bubble._rectTransform->SizeDelta().x;
    const float contentY = bubble._messageContent->AnchoredPosition().y;
    bubble.Init("Ayla", " hi there ", 48.0f, true);
    // The measured 48 comes on top of the template's own 200.
    EXPECT_FLOAT_EQ(bubble._rectTransform->SizeDelta().y, 248.0f);
    EXPECT_FLOAT_EQ(bubble._rectTransform->SizeDelta().x, width);
    EXPECT_FLOAT_EQ(bubble._messageContent->AnchoredPosition().x, 260.0f);
    EXPECT_FLOAT_EQ(bubble._messageContent->AnchoredPosition().y, contentY);
    // The spaces at both ends stay: Init shows the text as given and does not trim it.
    EXPECT_EQ(TextOf(bubble._messageText), " hi there ");
    EXPECT_EQ(TextOf(bubble._senderNameText), "Ayla");
    EXPECT_TRUE(Shown(*bubble._highlight));

    // Changing the base size shows that the height is worked out anew from it: 150 + 96 = 246,
    // with nothing left of the earlier 248.
    bubble._initialGuildChatItemSize = 150.0f;
    bubble.Init("Bora", "hello", 96.0f, false);
    EXPECT_FLOAT_EQ(bubble._rectTransform->SizeDelta().y, 246.0f);
    // The same distance as for the highlighted bubble but on the other side.
    EXPECT_FLOAT_EQ(bubble._messageContent->AnchoredPosition().x, -260.0f);
    EXPECT_FALSE(Shown(*bubble._highlight));
}

}  // namespace
}  // namespace quendle
