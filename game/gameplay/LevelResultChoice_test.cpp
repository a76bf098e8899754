/*
 * Runs a table of won levels through LevelResultChoice::For and compares popup and brick claim
 * together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/LevelResultChoice.h"

namespace quendle {
namespace {

struct ChoiceCase {
    int level;
    bool rated;
    int group;
    LevelResultChoice expected;
};

TEST(LevelResultChoiceTest, PopupAfterAWonLevel) {
    using P = LevelResultPopup;
    // The rows sit on both sides of each limit: 2 and 3 for the brick claim, 1199 and 1200 for the
    // coming-soon popup. Level 22 is already rated, so it skips the rate-us popup.
    const std::vector<ChoiceCase> cases{
        {1, false, 0, {P::LevelSuccess, false}},    {2, false, 1, {P::LevelSuccess, false}},
        {3, false, 1, {P::LevelSuccess, true}},     {7, false, 0, {P::RateUs, false}},
        {13, false, 1, {P::RateUs, true}},          {22, true, 0, {P::LevelSuccess, false}},
        {42, false, 0, {P::RateUs, false}},         {43, false, 0, {P::LevelSuccess, false}},
        {1199, false, 0, {P::LevelSuccess, false}}, {1200, false, 0, {P::LevelComing, false}},
        {1200, false, 1, {P::LevelComing, true}},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(LevelResultChoice::For(c.level, c.rated, c.group), c.expected)
            << "level " << c.level << " rated " << c.rated << " group " << c.group;
    }
}

}  // namespace
}  // namespace quendle
