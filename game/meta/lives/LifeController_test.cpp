#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/notifications/LocalNotifications.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "game/core/ControllerManager.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/notifications/NotificationController.h"
#include "game/records/SyncFlagEnum.h"
#include "plugins/VeltoLocalNotificationController.h"

namespace quendle {
namespace {

// The lives' peers on one locator object, a private data folder for the profile mirror, a memory
// preferences store and a device clock standing at `Now`.
class LifeControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    static constexpr int Now = 1798327800;

    static engine::EngineHarnessOptions Options() {
        engine::EngineHarnessOptions options;
        options.frameTime = engine::EngineOptions{}.frameTime;
        options.start = {std::int64_t{Now} * 1000};
        options.utcOffset = {};
        return options;
    }

    LifeControllerTest() : EngineHarness(Options()) {
        engine::GameObject& object = engine.GetWorld().CreateObject("Controllers");
        auto& locator = object.AddComponent<ControllerManager>();
        user = &object.AddComponent<UserController>();
        locator.UserController = user;
        locator.TimeController = object.AddComponent<TimeController>();
        sync = &object.AddComponent<SyncController>();
        locator.SyncController = sync;
        lives = &object.AddComponent<LifeController>();
        locator.LifeController = lives;
        _phone.emplace();
        device::Notifications::SetCurrent(&*_phone);
        locator.NotificationController = object.AddComponent<NotificationController>();
        engine.Step();
        user->InitUser({});
        sync->Init();
    }
    ~LifeControllerTest() override {
        velto::VeltoLocalNotificationController::Dispose();
        device::Notifications::SetCurrent(nullptr);
    }

    // The seconds from now of the pending lives-full reminder.
    std::optional<std::int64_t> LifeFullReminder() const {
        const std::string id =
            engine::Preferences::Current().GetString(NotificationController::LifeFullNotificationIdKey);
        for (const auto& pending : _phone->Pending()) {
            if (std::to_string(pending.id) == id) {
                return (pending.fireAtLocalMs - clock.LocalNowMilliseconds().value) / 1000;
            }
        }
        return std::nullopt;
    }
    void Advance(int seconds) { clock.Advance(std::chrono::seconds(seconds)); }
    void SetStamps(int full, int infinite) {
        user->SetFullLifeTimestamp(full);
        user->SetInfiniteLifeTimestamp(infinite);
    }

    UserController* user = nullptr;
    SyncController* sync = nullptr;
    LifeController* lives = nullptr;

private:
    // The phone, made once the harness has set the data folder.
    std::optional<device::LocalNotifications> _phone;
};

TEST_F(LifeControllerTest, LivesAndCountdownsFollowFromTheTwoStamps) {
    struct Case {
        int full;
        int infinite;
        int lives;
        int toFull;
        int toNext;
        int toEndInfinite;
    };
    const Case cases[] = {
        {0, 0, 5, 0, 0, 0},                           // a new profile
        {Now - 100, 0, 5, 0, 0, 0},                   // the refill has passed
        {Now, 0, 5, 0, 0, 0},                         // full at this very second
        {Now + 1, 0, 4, 1, 1, 0},                     // one life short
        {Now + 1800, 0, 4, 1800, 0, 0},               // a whole refill away: the next life reads 0
        {Now + 1801, 0, 3, 1801, 1, 0},               //
        {Now + 7200, 0, 1, 7200, 0, 0},               //
        {Now + 8999, 0, 0, 8999, 1799, 0},            // five refills to come, rounded up
        {Now + 9000, 0, 0, 9000, 0, 0},               // five refills: empty
        {Now + 20000, 0, 0, 20000, 200, 0},           // further ahead than a refill can be
        {Now + 5000, Now, 5, 5000, 1400, 0},          // the window's last second still counts
        {Now + 5000, Now - 1, 2, 5000, 1400, 0},      // the window has ended
        {Now + 5000, Now + 900, 5, 5000, 1400, 900},  // infinite hides the counted lives
        {Now + 2000, INT_MAX, 5, 2000, 200, INT_MAX - Now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "full " << c.full - Now << ", infinite " << c.infinite - Now);
        SetStamps(c.full, c.infinite);
        EXPECT_EQ(lives->GetCurrentLife(), c.lives);
        EXPECT_EQ(lives->CalculateTimestampToFullLife(), c.toFull);
        EXPECT_EQ(lives->CalculateTimestampToNextLife(), c.toNext);
        EXPECT_EQ(lives->CalculateTimestampToEndInfiniteLife(), c.toEndInfinite);
        EXPECT_EQ(lives->IsLifeFull(), c.lives == 5);
        EXPECT_EQ(lives->IsLifeEmpty(), c.lives == 0);
        EXPECT_EQ(lives->IsLifeInfinite(), c.infinite >= Now);
    }
}

TEST_F(LifeControllerTest, TakingAndGivingBackMoveTheFullTimeByARefillALife) {
    EXPECT_EQ(lives->TimestampUnitFill(), 1800);
    lives->LooseLife(1);
    EXPECT_EQ(user->GetFullLifeTimestamp(), Now + 1800);
    EXPECT_EQ(lives->GetCurrentLife(), 4);
    EXPECT_EQ(lives->CalculateTimestampToNextLife(), 0);
    Advance(1);
    EXPECT_EQ(lives->CalculateTimestampToNextLife(), 1799);

    // Across the refill: the life taken and given back during it leaves its countdown as it was.
    Advance(999);
    lives->LooseLife(1);
    EXPECT_EQ(lives->GetCurrentLife(), 3);
    EXPECT_EQ(lives->CalculateTimestampToFullLife(), 800 + 1800);
    lives->EarnLife(1);
    EXPECT_EQ(lives->GetCurrentLife(), 4);
    EXPECT_EQ(lives->CalculateTimestampToFullLife(), 800);
    Advance(800);
    EXPECT_EQ(lives->GetCurrentLife(), 5);

    // Gains stop at full, counted from now, never before it.
    const int now = Now + 1800;
    SetStamps(now + 1000 + 1800, 0);  // 3 lives
    ASSERT_EQ(lives->GetCurrentLife(), 3);
    lives->EarnLife(4);
    EXPECT_EQ(lives->GetCurrentLife(), 5);
    EXPECT_EQ(user->GetFullLifeTimestamp(), now);
    EXPECT_FALSE(LifeFullReminder()) << "a reminder with lives full";

    // Losses stop at empty: 2 lives less 5 is 0, two refills later; at 0 nothing moves.
    SetStamps(now + 1000 + 3 * 1800 - 1800, 0);  // 2 lives
    ASSERT_EQ(lives->GetCurrentLife(), 2);
    EXPECT_EQ(lives->CalculateAppropriateLifeChangeAmount(-5), -2);
    lives->LooseLife(5);
    EXPECT_EQ(lives->GetCurrentLife(), 0);
    EXPECT_EQ(user->GetFullLifeTimestamp(), now + 1000 + 4 * 1800);
    // At 0 the same stamp is stored again, flagged for upload, and the reminder set for the same moment.
    user->SetSyncFlagEnumList({});
    const std::string before =
        engine::Preferences::Current().GetString(NotificationController::LifeFullNotificationIdKey);
    lives->LooseLife(1);
    EXPECT_EQ(user->GetFullLifeTimestamp(), now + 1000 + 4 * 1800);
    EXPECT_EQ(user->GetSyncFlagEnumList(), std::vector<SyncFlagEnum>{SyncFlagEnum::Life});
    EXPECT_NE(engine::Preferences::Current().GetString(NotificationController::LifeFullNotificationIdKey),
              before);
    EXPECT_EQ(LifeFullReminder(), 8200);
    lives->FullLife();
    EXPECT_EQ(user->GetFullLifeTimestamp(), now);

    // Every change is flagged for upload and saved, and resets the reminder.
    const auto& flags = user->GetSyncFlagEnumList();
    EXPECT_NE(std::find(flags.begin(), flags.end(), SyncFlagEnum::Life), flags.end());
    EXPECT_NE(engine::Preferences::Current()
                  .GetString(UserController::CurrentUserKey)
                  .find("\"FullLifeTimestamp\":" + std::to_string(now)),
              std::string::npos);
    EXPECT_FALSE(LifeFullReminder());
}

TEST_F(LifeControllerTest, InfiniteWindowsFillOrKeepTheLivesAndLengthen) {
    // At 1 life, 60 minutes with full lives: full and infinite for an hour.
    SetStamps(Now + 4 * 1800, 0);
    lives->InfiniteLifeWithFullLife(60);
    EXPECT_EQ(user->GetFullLifeTimestamp(), Now);
    EXPECT_EQ(lives->CalculateTimestampToEndInfiniteLife(), 3600);
    // Changes are ignored while infinite, filling too, and set no reminder.
    user->SetFullLifeTimestamp(Now + 3000);
    lives->LooseLife(1);
    lives->FullLife();
    EXPECT_EQ(user->GetFullLifeTimestamp(), Now + 3000);
    EXPECT_FALSE(LifeFullReminder());
    EXPECT_EQ(lives->GetCurrentLife(), 5);
    // A second grant inside the window lengthens it.
    Advance(600);
    lives->InfiniteLifeWithFullLife(60);
    EXPECT_EQ(lives->CalculateTimestampToEndInfiniteLife(), 6600);

    // Without filling: the counted lives come back when the window ends, with the refill time
    // that passed meanwhile; a grant after the window starts from now.
    const int later = Now + 600 + 7000;
    clock.Set({std::int64_t{later} * 1000});
    user->SetFullLifeTimestamp(later + 2000);
    ASSERT_EQ(lives->GetCurrentLife(), 3);
    lives->InfiniteLifeWithoutFullLife(15);
    EXPECT_EQ(user->GetInfiniteLifeTimestamp(), later + 900);
    EXPECT_EQ(lives->GetCurrentLife(), 5);
    Advance(901);
    EXPECT_EQ(lives->GetCurrentLife(), 4);
    EXPECT_EQ(lives->CalculateTimestampToFullLife(), 1099);

    // A grant too large for the stamp ends at its range.
    lives->InfiniteLifeWithoutFullLife(INT_MAX);
    EXPECT_EQ(user->GetInfiniteLifeTimestamp(), INT_MAX);
}

}  // namespace
}  // namespace quendle
