#include "game/meta/powerups/PowerUpController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/settings/Settings.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/BuyPowerUpPopupArgs.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StandInPopups.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/LocatorFixture.h"

namespace quendle {
namespace {

using testing::StandInPopup;

// The power-up controller on the starter scene's locator, with stand-ins for the purchase popup
// and the store page that note the power-up and the store location they were opened with.
class PowerUpControllerTest : public testing::LocatorFixture {
protected:
    PowerUpControllerTest() {
        StandInPopup::Opened = &opened;
        // StandInPopup pushes its kind before it calls this, so opened.back() is the entry of the
        // popup being arranged. The suffix turns it into "BuyPowerUpPopup:Thunder" or
        // "StorePage:4".
        StandInPopup::OnArrange = [this](StandInPopup&, PopupArgs& args) {
            if (auto* buy = dynamic_cast<BuyPowerUpPopupArgs*>(&args)) {
                opened.back() += ":" + PowerUpController::TypeName(buy->PowerUpType);
            } else if (auto* store = dynamic_cast<StorePopupArgs*>(&args)) {
                opened.back() += ":" + std::to_string(static_cast<int>(store->ShowStoreLocation));
            }
        };
        StartControllers([](ControllerManager& controllers, engine::GameObject& object) {
            controllers.PowerUpController = object.AddComponent<PowerUpController>();
        });
        engine.Step();
        PopupController& popups = Popups();
        testing::UseStandIn(engine.GetWorld().Templates(), popups.BuyPowerUpPopup, "BuyPowerUpPopup");
        testing::UseStandIn(engine.GetWorld().Templates(), popups.StorePage, "StorePage");
        PowerUps().PowerUpPrepared.Add(
            [this](PowerUpTypes type) { events.push_back("prepared:" + Name(type)); });
        PowerUps().PowerUpUsed.Add([this](PowerUpTypes type) { events.push_back("used:" + Name(type)); });
        PowerUps().PowerUpBought.Add([this](PowerUpTypes type) { events.push_back("bought:" + Name(type)); });
    }
    // Both members are static and refer to this fixture, so they are cleared before the fixture's
    // lists go away.
    ~PowerUpControllerTest() override {
        StandInPopup::Opened = nullptr;
        StandInPopup::OnArrange = nullptr;
    }

    static std::string Name(PowerUpTypes type) { return PowerUpController::TypeName(type); }
    UserController& User() const { return *ControllerManager::Instance()->UserController; }
    PopupController& Popups() const { return *ControllerManager::Instance()->PopupController; }
    PowerUpController& PowerUps() const { return *ControllerManager::Instance()->PowerUpController; }
    int Stock(PowerUpTypes type) const {
        const auto data = PowerUps().GetAppropriatePowerUpDataFromType(type);
        // A missing entry gives -1000, which cannot be mistaken for an empty stock of 0.
        return data ? data->powerUpAmount : -1000;
    }
    void Settle() { engine.StepFrames(60); }
    StandInPopup* Active() const { return dynamic_cast<StandInPopup*>(Popups().GetCurrentActivePopup()); }

    std::vector<std::string> opened;
    std::vector<std::string> events;
};

TEST_F(PowerUpControllerTest, PreparingNeedsStockAndAProfileEntryAndUsingSpendsOne) {
    // Reads the usage count afresh on each call; a profile without a Thunder usage entry counts as
    // 0.
    const auto usage = [this] {
        for (const PowerUpUsageDTO& entry : User().GetPowerUpUsageList()) {
            if (entry.powerUpType == PowerUpTypes::Thunder) {
                return entry.powerUpUsageAmount;
            }
        }
        return 0;
    };
    // The starting count is noted because the test compares the change, not an absolute number.
    const int used = usage();
    User().SetPowerUpAmount(PowerUpTypes::Thunder, 1);
    PowerUps().PreparePowerUp(PowerUpTypes::Thunder);
    EXPECT_EQ(events, std::vector<std::string>{"prepared:Thunder"});
    PowerUps().UsePowerUp(PowerUpTypes::Thunder);
    // The stock was set to 1, so one use leaves exactly 0, which the next part of the test relies
    // on.
    EXPECT_EQ(Stock(PowerUpTypes::Thunder), 0);
    EXPECT_EQ(usage(), used + 1);
    EXPECT_EQ(events.back(), "used:Thunder");

    // Empty: the purchase popup instead, once the popup on screen has closed.
    events.clear();
    // Puts a popup on screen first, so that the closing step before the purchase popup has
    // something to close.
    testing::UseStandIn(engine.GetWorld().Templates(), Popups().MessagePopup, "MessagePopup");
    Popups().ShowMessagePopup(std::make_shared<MessagePopupArgs>("x"));
    Settle();
    PowerUps().PreparePowerUp(PowerUpTypes::Thunder);
    Settle();
    EXPECT_EQ(opened, (std::vector<std::string>{"MessagePopup", "BuyPowerUpPopup:Thunder"}));
    // With stock 0 the request must not raise PowerUpPrepared as well as opening the popup.
    EXPECT_TRUE(events.empty());

    // No entry in the profile: refused by every operation, nothing stored, nothing raised.
    User().SetPowerUpList({{PowerUpTypes::Thunder, 2}});
    // A copy of the whole user, so later changes to the profile cannot reach it. The type is
    // qualified because the fixture's User() hides the name.
    const quendle::User before = User().CurrentUser();
    PowerUps().PreparePowerUp(PowerUpTypes::RandomLaser);
    PowerUps().UsePowerUp(PowerUpTypes::RandomLaser);
    PowerUps().BuyPowerUp(PowerUpTypes::RandomLaser);
    PowerUps().BuyPowerUpWithoutGold(PowerUpTypes::RandomLaser, 4);
    Settle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(User().CurrentUser().PowerUpList, before.PowerUpList);
    EXPECT_EQ(User().GetGold(), before.Gold);
    // Still the two popups from the part above: a refusal opens neither the purchase popup nor the
    // store.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(PowerUpControllerTest, BuyingTakesThePriceOrGoesThroughTheStoreBackToThePurchasePopup) {
    const int price =
        PowerUps().GetAppropriatePowerUpConfigFromType(PowerUpTypes::DoubleBalls)->PowerUpRequiredGoldAmount;
    User().SetPowerUpAmount(PowerUpTypes::DoubleBalls, 0);
    // Gold equals the price exactly, the lowest amount that still buys, so the purchase must leave
    // 0.
    User().SetGold(price);
    // Taken after the setters above, so that only the saves made by the purchase are counted.
    const std::int64_t saves = User().SaveSequence();
    PowerUps().BuyPowerUp(PowerUpTypes::DoubleBalls);
    EXPECT_EQ(User().GetGold(), 0);
    EXPECT_EQ(Stock(PowerUpTypes::DoubleBalls), 1);
    // The price and the power-up are stored in one save: a crash keeps both or neither.
    EXPECT_EQ(User().SaveSequence(), saves + 1);
    EXPECT_EQ(events, std::vector<std::string>{"bought:DoubleBalls"});

    // One gold short of the price, the highest amount that must lead to the store.
    User().SetGold(price - 1);
    PowerUps().BuyPowerUp(PowerUpTypes::DoubleBalls);
    Settle();
    EXPECT_EQ(User().GetGold(), price - 1);
    EXPECT_EQ(Stock(PowerUpTypes::DoubleBalls), 1);
    // The one event is from the first purchase; being sent to the store raises none.
    EXPECT_EQ(events.size(), 1u);
    ASSERT_EQ(opened, std::vector<std::string>{"StorePage:4"});
    // Closing runs the close action from the store's record, which is where BuyPowerUp placed the
    // step that brings the purchase popup back.
    Active()->CloseWithAction();
    Settle();
    EXPECT_EQ(opened, (std::vector<std::string>{"StorePage:4", "BuyPowerUpPopup:DoubleBalls"}));

    // Granted without gold: the amount given, one event.
    PowerUps().BuyPowerUpWithoutGold(PowerUpTypes::DoubleBalls, 5);
    // One from the purchase plus the five granted.
    EXPECT_EQ(Stock(PowerUpTypes::DoubleBalls), 6);
    EXPECT_EQ(events.back(), "bought:DoubleBalls");
}

TEST_F(PowerUpControllerTest, APowerUpUnlocksAtItsLevelInConfigurationOrder) {
    std::vector<PowerUpConfig> rows = PowerUps().PowerUpConfigs();
    // The rows are indexed up to 2 below, so the test stops here if any is missing.
    ASSERT_EQ(rows.size(), 3u);
    const int level = rows[1].PowerUpRequiredLevelToOpen;
    // One level below the second row's unlock level, where that type must be absent; at the level
    // itself it must be present.
    User().SetUserLevel(level - 1);
    for (PowerUpTypes type : PowerUps().GetUnlockedPowerUpTypesList()) {
        EXPECT_NE(type, rows[1].PowerUpType);
    }
    User().SetUserLevel(level);
    const auto unlocked = PowerUps().GetUnlockedPowerUpTypesList();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), rows[1].PowerUpType), unlocked.end());
    // A level meant to lie above each row's unlock level, so the full list shows that
    // configuration order is kept.
    User().SetUserLevel(1200);
    EXPECT_EQ(PowerUps().GetUnlockedPowerUpTypesList(),
              (std::vector<PowerUpTypes>{rows[0].PowerUpType, rows[1].PowerUpType, rows[2].PowerUpType}));
}

TEST_F(PowerUpControllerTest, ABadRowIsReportedWithItsSourceAndRowAndItsPowerUpStaysLocked) {
    PowerUpConfigList list;
    // Takes the type as a plain number so that a row can carry one that names no power-up, such as
    // 9.
    const auto row = [](int type, int price, int level) {
        PowerUpConfig config;
        config.PowerUpType = static_cast<PowerUpTypes>(type);
        config.PowerUpRequiredGoldAmount = price;
        config.PowerUpRequiredLevelToOpen = level;
        return config;
    };
    // Only rows[0], Thunder, is usable. The others each break one rule: unknown type, negative
    // price, repeated type, and unlock level 0. The row numbers in the messages count refused rows
    // too, so the repeated Thunder is reported as rows[3].
    list.rows = {row(1, 10, 1), row(9, 10, 1), row(2, -5, 1), row(1, 10, 1), row(3, 10, 0)};
    PowerUps().SetPowerUpConfigList(list, "test.json");
    EXPECT_TRUE(log.Contains("test.json: rows[1]: unknown power-up type 9"));
    EXPECT_TRUE(log.Contains("test.json: rows[2]: negative PowerUpRequiredGoldAmount"));
    EXPECT_TRUE(log.Contains("test.json: rows[3]: Thunder is given twice"));
    EXPECT_TRUE(log.Contains("test.json: rows[4]: PowerUpRequiredLevelToOpen below 1"));
    EXPECT_TRUE(log.Contains("test.json: no row for DoubleBalls; it stays locked"));
    User().SetUserLevel(1200);
    // The level is high enough for any row here, so types are absent because their rows were
    // refused, not because of the level.
    EXPECT_EQ(PowerUps().GetUnlockedPowerUpTypesList(), std::vector<PowerUpTypes>{PowerUpTypes::Thunder});
    // Without a row there is no price: no purchase, whatever the gold.
    User().SetGold(10000);
    PowerUps().BuyPowerUp(PowerUpTypes::DoubleBalls);
    EXPECT_EQ(User().GetGold(), 10000);
    EXPECT_TRUE(events.empty());
}

TEST(PowerUpConfigAssetTest, TheShippedRowsAreAllUsable) {
    engine::LogCapture log;
    const auto& list = engine::Settings::Current<PowerUpConfigList>();
    // Duplicates are refused, so three usable rows mean one for each known type.
    EXPECT_EQ(PowerUpController::UsableRows(list, "asset").size(), 3u);
    // Each refused row would log a line starting with the source name, so its absence shows that
    // none was left out.
    EXPECT_FALSE(log.Contains("asset"));
}

}  // namespace
}  // namespace quendle
