#include <gtest/gtest.h>

#include <string>

#include "app/Autoplayer.h"
#include "app/Presentation.h"
#include "app/RunnerOptions.h"
#include "device/debug_panel/DebugPanelSettings.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/core/ControllerManager.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/DestroyBricksQuestUI.h"
#include "game/records/GameConstants.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

// The whole game, headless, with the autoplayer spending a complete quest's chest and then its
// gold on a power-up, as the kill trials have it do.
class AutoplayErrandsTest : public ::testing::Test, public testing::GameHarness {
protected:
    ~AutoplayErrandsTest() override { engine::Settings::SetCurrent(device::DebugPanelSettings{}); }

    void Start(bool debugPanel) {
        InstallGame();
        // After the installer, which reads the run's settings afresh.
        engine::Settings::SetCurrent(device::DebugPanelSettings{debugPanel});
        app::RunnerOptions options;
        options.headless = true;
        app::InstallPresentation(engine, options);
        engine.Boot("StarterScene");
    }

    int Stock(PowerUpTypes type) const {
        for (const PowerUpDTO& row : User().GetPowerUpList()) {
            if (row.powerUpType == type) {
                return row.powerUpAmount;
            }
        }
        return -1;
    }

    static UserController& User() { return *ControllerManager::Instance()->UserController.Get(); }

    // The index of the first captured line holding the fragment, or -1.
    int LineOf(const std::string& fragment) const {
        const auto lines = log.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].message.find(fragment) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Past every power-up's unlock level, none in stock, a destroy quest complete, `gold`; the
    // menu shows the claimable chest as it would on its next entry. Then the autoplayer spends.
    void SpendFromTheMenu(int gold) {
        ASSERT_GT(FramesUntilScene("MenuScene"), 0);
        UserController& user = User();
        user.InOneSave([&user, gold] {
            user.SetUserLevel(20);
            for (const PowerUpDTO& row : std::vector<PowerUpDTO>(user.GetPowerUpList())) {
                user.DecreasePowerUpAmount(row.powerUpType, row.powerUpAmount);
            }
            user.SetDestroyBricksQuest(
                DestroyBricksQuestDTO(GameConstants::TOKEN_QUEST_DESTROY_BRICKS_AMOUNT,
                                      GameConstants::TOKEN_QUEST_DESTROY_BRICKS_AMOUNT));
            user.SetGold(gold);
        });
        for (DestroyBricksQuestUI* quest : engine.GetWorld().FindObjectsOfType<DestroyBricksQuestUI>()) {
            quest->Arrange();
        }
        app::Autoplayer::Install(engine, 0, true, true);
        ASSERT_GT(FramesUntil([&] { return log.Contains("Autoplay: bought power-up "); }, 60000), 0)
            << "gold: " << user.GetGold();
    }

    // The one power-up bought, with its pack in stock (one of it may be prepared already).
    void ExpectOnePowerUpBought() {
        int bought = 0;
        for (const PowerUpConfig& offer :
             ControllerManager::Instance()->PowerUpController->PowerUpConfigs()) {
            if (log.Contains("Autoplay: bought power-up " + PowerUpController::TypeName(offer.PowerUpType))) {
                ++bought;
                EXPECT_GE(Stock(offer.PowerUpType), GameConstants::TOKEN_POWER_UP_BUY_AMOUNT - 1);
            }
        }
        EXPECT_EQ(bought, 1);
    }
};

TEST_F(AutoplayErrandsTest, ClaimsTheChestInTheMenuThenBuysAPowerUpInTheLevel) {
    Start(false);
    SpendFromTheMenu(500);
    const int claiming = LineOf("Autoplay: claiming a quest chest");
    const int claimed = LineOf("Autoplay: claimed a quest chest");
    const int buying = LineOf("Autoplay: buying power-up ");
    ASSERT_GE(claiming, 0);
    EXPECT_LT(claiming, claimed);
    EXPECT_LT(claimed, buying);
    EXPECT_EQ(log.Count("Autoplay: claimed a quest chest"), 1);
    EXPECT_EQ(User().GetDestroyBricksQuest()->currentDestroyAmount, 0);
    EXPECT_FALSE(log.Contains("Autoplay: gold from the debug panel"));
    ExpectOnePowerUpBought();
}

TEST_F(AutoplayErrandsTest, ShortOfGoldItTakesSomeFromTheDebugPanelWhenThatIsOn) {
    Start(true);
    SpendFromTheMenu(0);
    EXPECT_LT(LineOf("Autoplay: gold from the debug panel"), LineOf("Autoplay: buying power-up "));
    ExpectOnePowerUpBought();
}

}  // namespace
}  // namespace quendle
