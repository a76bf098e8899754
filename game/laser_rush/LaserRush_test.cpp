/*
 * Checks the controller alone, without its screens: the switched-off operations change neither
 * tier nor warning flag, while the two returning methods compute a tier and raise the flag on a
 * move. The fixture supplies the user, session and locator.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/laser_rush/LaserRushController.h"
#include "game/meta/profile/MetaFixture.h"

namespace quendle {
namespace {

class LaserRushTest : public testing::MetaFixture {
protected:
    void SetUp() override {
        StartUp();
        rush = &engine.GetWorld().CreateObject("LaserRush").AddComponent<LaserRushController>();
        // Four different sprites, so a medal chosen by tier would differ from the first one the
        // test expects.
        for (const char* medal : {"none", "one", "two", "three"}) {
            rush->_laserRushMedalSprites.push_back(
                engine::Sprite::FromAsset(medal + std::string(".png"), 8, 8));
        }
        locator->LaserRushController = rush;
        // The controller fetches user and session in Start, so a frame has to run before a test
        // uses it.
        engine.Step();
    }

    LaserRushController* rush = nullptr;
};

TEST_F(LaserRushTest, SwitchedOffWhateverTheTierOperationsAsk) {
    user->SetLaserRushTier(LaserRushTiers::TwoLaser);
    // From TwoLaser a single working raise would already change the tier; five leave no doubt.
    for (int win = 0; win < 5; ++win) {
        rush->RaiseLaserRushTierFromSessionData();
        rush->RaiseLaserRushTier();
    }
    EXPECT_FALSE(rush->IsLaserRushAvailable());
    EXPECT_EQ(user->GetLaserRushTier(), LaserRushTiers::TwoLaser);
    rush->ResetLaserRushTier();
    EXPECT_EQ(user->GetLaserRushTier(), LaserRushTiers::TwoLaser);
    for (LaserRushTiers tier :
         {LaserRushTiers::NoLaser, LaserRushTiers::OneLaser, LaserRushTiers::ThreeLaser}) {
        EXPECT_EQ(rush->ReturnLaserAmountAsRushTier(tier), 0);
        EXPECT_EQ(rush->ReturnAppropriateMedalSpriteAsRushTier(tier), rush->_laserRushMedalSprites.front());
    }
    EXPECT_FALSE(session->ShouldLaserRushWarningShow());
}

TEST_F(LaserRushTest, ReturningTiersStopsAtTheEndsAndRaisesTheBadgeOnlyOnAMove) {
    // Both ends are tried first, while the flag is still down, to show that staying put does not
    // raise it.
    EXPECT_EQ(rush->RaiseAndReturnLaserRushTier(LaserRushTiers::ThreeLaser), LaserRushTiers::ThreeLaser);
    EXPECT_EQ(rush->ResetAndReturnLaserRushTier(), LaserRushTiers::NoLaser);
    EXPECT_FALSE(session->ShouldLaserRushWarningShow());

    EXPECT_EQ(rush->RaiseAndReturnLaserRushTier(LaserRushTiers::OneLaser), LaserRushTiers::TwoLaser);
    EXPECT_TRUE(session->ShouldLaserRushWarningShow());
    session->SetShouldLaserRushWarningShow(false);
    user->SetLaserRushTier(LaserRushTiers::OneLaser);
    EXPECT_EQ(rush->ResetAndReturnLaserRushTier(), LaserRushTiers::NoLaser);
    EXPECT_TRUE(session->ShouldLaserRushWarningShow());
    // The reset returned NoLaser, yet the profile keeps OneLaser: storing the result is up to the
    // caller.
    EXPECT_EQ(user->GetLaserRushTier(), LaserRushTiers::OneLaser);
}

}  // namespace
}  // namespace quendle
