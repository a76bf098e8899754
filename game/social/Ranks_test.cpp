/*
 * Checks how a trophy count becomes an arena number and a progress fraction, and how a country
 * code becomes a flag. The fixture boots the whole game, so the expected numbers depend on the
 * shipped arena table and flag images and change with them. Both tests then call the controllers
 * directly, without running further frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"
#include "game/social/RankController.h"
#include "game/social/flags/CountryFlagController.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

// The game booted into its starter scene, whose builder made the rank and flag controllers from
// the shipped arena table, badges and flag images; the menu it opens is an empty one.
class RanksTest : public ::testing::Test, public testing::GameHarness {
protected:
    RanksTest() {
        // Boot moves on to this scene by itself, so the name has to be registered before then.
        engine.Scenes().Register("MenuScene", [](engine::World&) {});
        InstallGame();
        engine.Boot("StarterScene");
        // Every controller of the starter scene has started once its menu is up.
        EXPECT_GT(FramesUntilScene("MenuScene"), 0);
        ControllerManager* locator = ControllerManager::Instance();
        ranks = locator->RankController.Get();
        flags = locator->CountryFlagController.Get();
        user = locator->UserController.Get();
    }

    // Taken from the locator after the boot. A controller that was not made shows up as null,
    // which is why the tests assert the one they are about first.
    RankController* ranks = nullptr;
    CountryFlagController* flags = nullptr;
    UserController* user = nullptr;
};

TEST_F(RanksTest, ArenasAreScannedFromTheTopAndProgressStopsAtTheLastArena) {
    ASSERT_NE(ranks, nullptr);
    ASSERT_EQ(ranks->GetTotalNumberOfRanks(), 13);
    struct Case {
        int trophy;
        int order;
        float progress;
    };
    // The cases fit arenas 200 trophies wide: 300 is in arena 2, which starts at 200, so progress
    // is (300 - 200) / 200 = 0.5. Below zero the arena stays 1 but the fraction is not clamped, so
    // -5 gives -0.025. The last arena starts at 2400 and reports 1 from there on.
    for (const Case& c : std::vector<Case>{{-5, 1, -0.025f},
                                           {0, 1, 0.0f},
                                           {199, 1, 0.995f},
                                           {200, 2, 0.0f},
                                           {300, 2, 0.5f},
                                           {2399, 12, 0.995f},
                                           {2400, 13, 1.0f},
                                           {5000, 13, 1.0f}}) {
        SCOPED_TRACE(c.trophy);
        EXPECT_EQ(ranks->GetRankOrder(c.trophy), c.order);
        EXPECT_FLOAT_EQ(ranks->GetTrophyProgressAmount(c.trophy), c.progress);
    }
    user->SetUserTrophy(1250);
    // Arena 7 starts at 1200, so 1250 trophies give (1250 - 1200) / 200 = 0.25.
    EXPECT_EQ(ranks->GetCurrentRankOrder(), 7);
    EXPECT_FLOAT_EQ(ranks->GetCurrentRankProgressAmount(), 0.25f);
    EXPECT_EQ(ranks->GetRankConfig(7).baseTrophy, 1200);
    // Orders run from 1 to 13. One past the end gives a default config, while the badge of order 0
    // below is null.
    EXPECT_EQ(ranks->GetRankConfig(14), ArenaConfigDTO());
    ASSERT_NE(ranks->GetRankBadge(13), nullptr);
    EXPECT_EQ(ranks->GetRankBadge(13)->Name(), "arena_13");
    EXPECT_EQ(ranks->GetRankBadge(0), nullptr);
}

TEST_F(RanksTest, FlagsAreFoundByTheirExactLowerCaseCode) {
    ASSERT_NE(flags, nullptr);
    struct Case {
        const char* code;
        bool has;
    };
    // The match is exact: neither case nor a trailing space is forgiven, so callers have to pass
    // the code already in lower case.
    for (const Case& c : std::vector<Case>{{"de", true},
                                           {"tr", true},
                                           {"zw", true},
                                           {"DE", false},
                                           {"De", false},
                                           {"", false},
                                           {"unknown", false},
                                           {"xx", false},
                                           {"de ", false}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(flags->HasCountry(c.code), c.has);
        const auto flag = flags->GetCountryFlag(c.code);
        // A code without a flag still gives an image, the one named "unknown_flag", so telling the
        // two apart takes HasCountry.
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->Name(), c.has ? std::string(c.code) : std::string("unknown_flag"));
    }
}

}  // namespace
}  // namespace quendle
