/*
 * Drives the add-on through a booted framework and checks what can be seen from outside: the
 * controller instance, stored keys, change events, screen objects and log lines. The fixture
 * supplies the engine, the store, the log and the host options, and settings have to be written
 * before the framework starts because start-up reads them. The plain tests cover the enabled
 * add-on and its coin arithmetic, while the parameterised suite runs one shared body over the ways
 * the add-on can stay off. Tests that watch the balance subscribe first and then compare the
 * recorded pairs.
 */
#include "framework/economy_ui/older_economics/GameEconomicsController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/economy_ui/older_economics/OlderEconomicsFixture.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

using C = GameEconomicsController;

// Collects balance changes as (old, new) pairs in the order they are raised, so a test can check
// both the values and how many events came.
class GameEconomicsControllerTest : public testing::OlderEconomicsFixture {
protected:
    std::vector<std::pair<int, int>> changes;

    // The callback writes into this fixture and is not removed again, so call it once per
    // controller; a second call would record each change twice.
    void NoteChanges(C& controller) {
        controller.TotalCoinsChanged().Add([this](int from, int to) { changes.emplace_back(from, to); });
    }
    // A missing screen gives false just as a visible one does, so expecting true proves both that
    // the screen was created and that it is inactive.
    bool ScreenHidden(const std::string& name) {
        engine::GameObject* screen = Find("NorvoGameEconomics/GameEconomicsCanvas/" + name);
        return screen != nullptr && !screen->ActiveSelf();
    }
};

TEST_F(GameEconomicsControllerTest, OneControllerAcrossTwoHostWakesWithTheFirstStartGrantOnce) {
    Enable();
    engine.Boot("Framework");
    C* controller = C::Instance();
    ASSERT_NE(controller, nullptr);
    // Nothing stored yet: the balance reads 100 before the grant.
    EXPECT_FALSE(store->HasKey(C::CoinAmountStorageKey));
    EXPECT_EQ(controller->GetTotalCoins(), 100);
    // Subscribing between boot and start matters: the controller already exists, but the grant has
    // not been raised yet and would otherwise be missed.
    NoteChanges(*controller);
    Start();
    // The event reports the grant as 0 to 100, although the balance already read 100 before it.
    // Listeners therefore see the first coins arrive as a change.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 100}}));
    EXPECT_EQ(store->GetInt(C::GameEconomicsSetupKey), 1);
    EXPECT_EQ(store->GetInt(C::CoinAmountStorageKey), 100);

    engine::GameObject* root = Find("NorvoGameEconomics");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTransform().Position().y, 30000.0f);
    auto* canvas = Find("NorvoGameEconomics/GameEconomicsCanvas")->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // 30000 is the default of GameEconomicsCanvasOrder, as Enable() is called here without members
    // that override it.
    EXPECT_EQ(canvas->SortingOrder(), 30000);
    for (const char* screen :
         {"NorvoLevelCompletedScreenHC", "NorvoLevelFailedScreenHC", "NorvoShopScreenHC", "UIRateUs"}) {
        EXPECT_TRUE(ScreenHidden(screen)) << screen;
    }

    // A second host wakes: its controller destroys itself, the first stays and grants nothing more.
    norvo::NorvoFrameworkScene::Build(engine.GetWorld(), options);
    Steps(3);
    // The pointer is compared with the one taken after the first boot, so replacing the old
    // controller with a new one would fail even though the count stayed at one.
    EXPECT_EQ(C::Instance(), controller);
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<C>().size(), 1u);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(log.Count("[Norvo Game Economics] not enabled"), 0);
}

TEST_F(GameEconomicsControllerTest, ALaterStartKeepsTheBalanceAndRaisesNothing) {
    Enable();
    // A balance stored before the boot stands for an earlier session. Start must leave the 37 as
    // it is, neither adding the grant of 100 nor announcing the loaded value as a change.
    SetCoins(37);
    engine.Boot("Framework");
    NoteChanges(*C::Instance());
    C& controller = Start();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(controller.GetTotalCoins(), 37);
}

TEST_F(GameEconomicsControllerTest, BalanceChangesRefuseNonPositiveAmountsAndRemovalsAboveTheBalance) {
    Enable();
    C& controller = Start();
    NoteChanges(controller);
    controller.AddCoins(0);
    controller.AddCoins(-5);
    // RemoveCoins returns the balance after the call, so a refusal shows as the unchanged 100. 101
    // is the smallest amount above the balance.
    EXPECT_EQ(controller.RemoveCoins(0), 100);
    EXPECT_EQ(controller.RemoveCoins(101), 100);
    EXPECT_EQ(controller.RemoveCoins(-3), 100);
    EXPECT_TRUE(changes.empty());

    controller.AddCoins(50);
    // Removing exactly the whole balance is allowed: 100 + 50 = 150, and taking 150 leaves 0. Both
    // steps raise one event with the old and new balance.
    EXPECT_EQ(controller.RemoveCoins(150), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{100, 150}, {150, 0}}));
    EXPECT_EQ(store->GetInt(C::CoinAmountStorageKey), 0);

    // A payout at the top saturates rather than wrapping round to a debt.
    SetCoins(2147483000);
    // 2147483000 + 1000 would be 2147484000, which is 353 above the largest 32-bit int, so the
    // balance stops at 2147483647.
    controller.AddCoins(1000);
    EXPECT_EQ(controller.GetTotalCoins(), 2147483647);
}

TEST(GameEconomicsPayout, TheLevelPayoutGrowsInStepsOfFiveAndStopsAtLevel200) {
    // The pairs are level and expected coins. They pin the edges: levels below 1 pay the same 100
    // as level 1, the first rise comes at level 4, and level 201 or 10000 pays the 725 of level
    // 200.
    const std::vector<std::pair<int, int>> telling{
        {-4, 100}, {0, 100},   {1, 100},   {2, 100},   {3, 100},   {4, 105},   {9, 110},    {10, 110},
        {50, 165}, {100, 270}, {150, 440}, {199, 715}, {200, 725}, {201, 725}, {10000, 725}};
    for (const auto& [level, coins] : telling) {
        EXPECT_EQ(C::GetLevelCoins(level), coins) << level;
    }
    int previous = 0;
    for (int level = 1; level <= 200; ++level) {
        const int coins = C::GetLevelCoins(level);
        EXPECT_EQ(coins % 5, 0) << level;
        // Equal neighbours are allowed because rounding to fives gives plateaus, such as 100 for
        // levels 1 to 3; a drop from one level to the next is not.
        EXPECT_GE(coins, previous) << level;
        previous = coins;
    }
}

TEST_F(GameEconomicsControllerTest, TheRealisticStyleHasItsOwnScreens) {
    // The numbers are the enum values in GameEconomicsData: style 1 is Realistic and item
    // selection 1 is Multiple. The rate-us popup keeps its name in both styles.
    Enable("\"SelectedStyle\": 1, \"SelectedItemSelection\": 1, \"GameEconomicsCanvasOrder\": 12");
    C& controller = Start();
    for (const char* screen : {"NorvoLevelCompletedScreenRealistic", "NorvoLevelFailedScreenRealistic",
                               "NorvoShopScreenRealistic", "UIRateUs"}) {
        EXPECT_TRUE(ScreenHidden(screen)) << screen;
    }
    EXPECT_EQ(controller.EconomicsCanvas()->SortingOrder(), 12);
    EXPECT_NE(controller.NorvoResultScreen(), nullptr);
    EXPECT_NE(controller.NorvoShopScreen(), nullptr);
    EXPECT_NE(controller.GameEconomicsCamera(), nullptr);
}

// One way for the add-on to stay off: the state of the settings, whether the installer is present,
// which templates are registered, and the log line expected from that combination.
struct OffCase {
    std::string name;
    // The settings asset: absent, as shipped, or enabled with these members.
    enum class Asset { Absent, Shipped, Enabled } asset;
    std::string members;
    bool installer;
    bool onlyControllerTemplate;
    // The one line that says why the add-on is off.
    std::string line;
};

class GameEconomicsOffTest : public testing::OlderEconomicsFixture,
                             public ::testing::WithParamInterface<OffCase> {};

// The setup is changed step by step before StartFramework, since start-up reads the settings,
// installers and templates. The extra steps afterwards show that the line is not repeated on later
// frames.
TEST_P(GameEconomicsOffTest, TheAddOnStaysOffWithOneLineAndNoCrash) {
    const OffCase& off = GetParam();
    if (off.asset == OffCase::Asset::Absent) {
        std::filesystem::remove(folder / "assets" / "config" / "GameEconomicsData.json");
    } else if (off.asset == OffCase::Asset::Enabled) {
        Enable(off.members);
    }
    if (!off.installer) {
        // This drops the last extra installer, so the case depends on the add-on's installer being
        // the last one in the list.
        options.extraInstallers.pop_back();
    }
    if (off.onlyControllerTemplate) {
        // With a template already present under this path, GameEconomicsInitializer::Init skips
        // registering the add-on's own set. The controller can then be created while the templates
        // of its screens are absent.
        engine.GetWorld().Templates().Register(
            C::TemplatePath, [](engine::GameObject& root) { root.AddComponent<GameEconomicsController>(); });
    }
    StartFramework();
    Steps(5);
    EXPECT_EQ(log.Count(off.line), 1);
    C* controller = C::Instance();
    // UnknownStyle and MissingTemplate end here: start-up got as far as creating the controller
    // and its canvas, then stopped. The other three cases never create a controller, so they also
    // leave no setup key in the store.
    if (off.asset == OffCase::Asset::Enabled && off.installer) {
        // Created, but no screen and not initialised.
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->IsInitCompleted());
        EXPECT_TRUE(Find("NorvoGameEconomics/GameEconomicsCanvas")->GetTransform().Children().empty());
    } else {
        EXPECT_EQ(controller, nullptr);
        EXPECT_EQ(Find("NorvoGameEconomics"), nullptr);
        EXPECT_FALSE(store->HasKey(C::GameEconomicsSetupKey));
    }
    if (off.asset == OffCase::Asset::Absent) {
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameEconomicsData"));
    }
}

// Style 7 lies outside the two known values 0 and 1. The template line ends at the folder, so the
// check does not depend on which screen is looked up. The lambda turns the name member into the
// test's suffix, which GoogleTest requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameEconomicsOffTest,
    ::testing::Values(
        OffCase{"ShippedOff", OffCase::Asset::Shipped, "", true, false, "[Norvo Game Economics] not enabled"},
        OffCase{"NoAsset", OffCase::Asset::Absent, "", true, false, "[Norvo Game Economics] not enabled"},
        OffCase{"NoInstaller", OffCase::Asset::Enabled, "", false, false,
                "[Norvo Game Economics] not enabled"},
        OffCase{"UnknownStyle", OffCase::Asset::Enabled, "\"SelectedStyle\": 7", true, false,
                "SelectedStyle 7 is out of range"},
        OffCase{"MissingTemplate", OffCase::Asset::Enabled, "", true, true,
                "[Norvo Game Economics] No template NorvoGameEconomics/HyperCasualUIPrefabs/"}),
    [](const ::testing::TestParamInfo<OffCase>& param) { return param.param.name; });

}  // namespace
}  // namespace NorvoExternals::NorvoGameEconomics
