/*
 * Tests the debug options against real controllers held by the locator, both by pressing the
 * panel's widgets and by calling the options directly. A test that needs the panel first turns its
 * setting on, then builds it from DebugOptions::Entries, finds a widget by its path under the
 * panel's root and reads the outcome from the controller that owns the value. The fixture supplies
 * the world, the user, the session and the preference store, and the lives and the laser rush are
 * added on top of it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "device/debug_panel/DebugPanel.h"
#include "device/debug_panel/DebugPanelSettings.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/debug/DebugOptions.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/profile/MetaFixture.h"

namespace quendle {
namespace {

// The profile's controllers with the lives and the laser rush, as the options find them.
class DebugOptionsTest : public testing::MetaFixture {
protected:
    // StartUp has to come first, since the locator that both controllers are attached to is used
    // right after it. Adding a component is not enough: the options look in the locator's own
    // references, so each controller is also assigned there before the engine steps.
    void SetUp() override {
        StartUp();
        lives = &locator->GetGameObject().AddComponent<LifeController>();
        locator->LifeController = *lives;
        rush = &locator->GetGameObject().AddComponent<LaserRushController>();
        locator->LaserRushController = *rush;
        engine.Step();
    }

    // The settings are shared by the whole process. Putting the default back keeps a panel enabled
    // by one test from being built in the last one, which expects none.
    void TearDown() override { engine::Settings::SetCurrent(device::DebugPanelSettings{}); }

    engine::GameObject* Panel() { return engine.GetWorld().Find(device::DebugPanel::RootName); }

    // Fires the button's event directly, without any hit test, so it works wherever the button
    // lies on the screen. A missing path fails the test but ends only this helper; the caller's
    // next lines still run.
    void Click(const std::string& path) {
        engine::GameObject* object =
            engine.GetWorld().Find(std::string(device::DebugPanel::RootName) + "/" + path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->OnClick().Invoke();
    }

    LifeController* lives = nullptr;
    LaserRushController* rush = nullptr;
};

// The cases run in order on one profile, and some start from what an earlier one left. LooseLife
// takes the lives from 5 to 4 and EarnLife brings them back to 5; ResetGold clears the 1005 left
// by Add1000Gold. Moving or removing a case can therefore change what a later one should expect.
TEST_F(DebugOptionsTest, EachOptionChangesTheValueItsControllerOwns) {
    struct Case {
        const char* option;
        std::function<void()> prepare;
        std::function<int()> read;
        int expected;
    };
    const auto powerUp = [this](PowerUpTypes type) {
        for (const PowerUpDTO& entry : user->GetPowerUpList()) {
            if (entry.powerUpType == type) {
                return entry.powerUpAmount;
            }
        }
        // A missing entry reads -1, so it can't pass for the 0 that ResetPowerup expects.
        return -1;
    };
    const auto tournamentEnd = [this] {
        return user->GetTournamentData().value_or(TournamentDataDTO{}).endTimestamp;
    };
    const Case cases[] = {
        {"FullPowerup", nullptr, [&] { return powerUp(PowerUpTypes::RandomLaser); }, 100},
        {"ResetPowerup", nullptr, [&] { return powerUp(PowerUpTypes::Thunder); }, 0},
        {"Add1000Gold", [this] { user->SetGold(5); }, [this] { return user->GetGold(); }, 1005},
        {"ResetGold", nullptr, [this] { return user->GetGold(); }, 0},
        {"LooseLife", nullptr, [this] { return lives->GetCurrentLife(); }, 4},
        {"EarnLife", nullptr, [this] { return lives->GetCurrentLife(); }, 5},
        {"InfiniteLife", nullptr, [this] { return lives->IsLifeInfinite() ? 1 : 0; }, 1},
        {"ResetInfiniteLife", nullptr, [this] { return user->GetInfiniteLifeTimestamp(); }, 0},
        {"ControlGroup", nullptr, [this] { return user->GetBrickPopupABStatus(); }, -1},
        {"SubscriptionPopupAB", nullptr, [this] { return user->GetBrickPopupABStatus(); }, 1},
        {"ResetSubscriptionRewardsClaimTimestamp", [this] { user->SetSubscriptionRewardsClaimTimestamp(77); },
         [this] { return user->GetSubscriptionRewardsClaimTimestamp(); }, 0},
        {"UnlimitedRewarded", nullptr, [this] { return session->WarningUnlimitedRewarded(); }, 23},
        {"ResetTournamentTime",
         [this] {
             // An end time of 1000 gives the reset something to clear. The two day cases then
             // count up from 0: 86400 seconds after the first press, 172800 after the second.
             user->SetTournamentData({"t", "g", 1000});
         },
         tournamentEnd, 0},
        {"Add1DayTournamentTime", nullptr, tournamentEnd, 86400},
        {"Add1DayTournamentTime", nullptr, tournamentEnd, 172800},
        {"ResetServerTime", [this] { time->SetServerTimestamp(time->GetClientUTCTimestamp() + 500); },
         [this] { return time->ServerOffset(); }, 0},
        {"RaiseLaserRushTier", nullptr, [this] { return static_cast<int>(user->GetLaserRushTier()); }, 0},
        {"ResetLastShowSubscriptionBasicOfferPopupTime", nullptr,
         [this] { return store->GetInt("LastShowSubscriptionBasicOfferPopupTime", -1); }, 0},
    };
    engine::Settings::SetCurrent(device::DebugPanelSettings{true});
    ASSERT_NE(device::DebugPanel::Build(engine.GetWorld(), DebugOptions::Entries()), nullptr);
    for (const Case& c : cases) {
        if (c.prepare) {
            c.prepare();
        }
        Click(c.option);
        EXPECT_EQ(c.read(), c.expected) << c.option;
    }
}

// Goes through the UI system, unlike the fixture's Click, so a field or button that can't be
// reached by a press fails here.
TEST_F(DebugOptionsTest, ATapReachesEveryNumberFieldAndItsButton) {
    engine::Settings::SetCurrent(device::DebugPanelSettings{true});
    ASSERT_NE(device::DebugPanel::Build(engine.GetWorld(), DebugOptions::Entries()), nullptr);
    engine::UiSystem ui{engine};
    for (const device::DebugPanelEntry& entry : DebugOptions::Entries()) {
        if (entry.kind != device::DebugPanelEntry::Kind::Int) {
            continue;
        }
        const std::string row = std::string(device::DebugPanel::RootName) + "/" + entry.name;
        EXPECT_EQ(ui.Click(row + "/Field"), engine::InputResult::Handled) << entry.name;
        EXPECT_EQ(ui.Click(row + "/Set"), engine::InputResult::Handled) << entry.name;
    }
}

// Follows values both ways: from the profile into the widgets, and from the widgets back into the
// profile.
TEST_F(DebugOptionsTest, ValuesShowTheProfileAndTheBrickDeltaAdds) {
    engine::Settings::SetCurrent(device::DebugPanelSettings{true});
    engine::GameObject* panel = device::DebugPanel::Build(engine.GetWorld(), DebugOptions::Entries());
    ASSERT_NE(panel, nullptr);
    // Built once: a second start finds the panel that was kept.
    EXPECT_EQ(device::DebugPanel::Build(engine.GetWorld(), DebugOptions::Entries()), panel);
    const auto field = [this](const char* name) {
        return engine.GetWorld()
            .Find(std::string(device::DebugPanel::RootName) + "/" + name + "/Field")
            ->GetComponent<engine::InputField>();
    };
    EXPECT_EQ(field("UserLevel")->GetText(), "1");
    field("UserLevel")->SetText("42");
    Click("UserLevel/Set");
    EXPECT_EQ(user->GetUserLevel(), 42);
    // Text that is no number leaves the score at 0 and logs a warning.
    field("UserHighScore")->SetText("many");
    Click("UserHighScore/Set");
    EXPECT_EQ(user->GetUserHighScore(), 0);
    EXPECT_TRUE(log.Contains("UserHighScore takes a whole number"));
    // Entering 5 twice gives 0 + 5 + 5 = 10, where a plain setter would leave 5.
    for (int entry = 0; entry < 2; ++entry) {
        field("BrickAmountDelta")->SetText("5");
        Click("BrickAmountDelta/Set");
    }
    EXPECT_EQ(user->GetBrickAmountDelta(), 10);
    // Changed behind the panel's back, so the toggle shows it only after Refresh. On means that
    // the ads are removed.
    DebugOptions::SetUserShowAds(true);
    device::DebugPanel::Refresh(*panel);
    EXPECT_EQ(field("BrickAmountDelta")->GetText(), "10");
    auto* ads = engine.GetWorld()
                    .Find(std::string(device::DebugPanel::RootName) + "/UserShowAds")
                    ->GetComponent<engine::Toggle>();
    EXPECT_TRUE(ads->IsOn());
    ads->SetIsOn(false);
    EXPECT_FALSE(user->IsAdsRemoved());
}

TEST_F(DebugOptionsTest, SessionValuesAreForgottenAtRestartAndThereIsNoPanelWithoutItsSetting) {
    EXPECT_EQ(device::DebugPanel::Build(engine.GetWorld(), DebugOptions::Entries()), nullptr);
    EXPECT_EQ(Panel(), nullptr);
    DebugOptions::UnlimitedRewarded();
    DebugOptions::Add1000Gold();
    EXPECT_EQ(session->WarningUnlimitedRewarded(), 23);
    // Stands for a restart: the controllers go, the preferences are opened again and new
    // controllers start from them. Gold comes back as 1000 because it was stored, while the
    // session's value is gone. The fixture's lives and rush are not set again, so they must not be
    // used after this.
    DestroyControllers();
    OpenPreferences();
    StartUp();
    EXPECT_NE(session->WarningUnlimitedRewarded(), 23);
    EXPECT_EQ(user->GetGold(), 1000);
}

}  // namespace
}  // namespace quendle
