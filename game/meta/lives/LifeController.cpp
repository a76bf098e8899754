/*
 * Reading and changing lives both come down to arithmetic on two stamps held by UserController and
 * the current second from Now(). The getters turn stamp minus now into a time left, and
 * GetCurrentLife turns that into a count; ChangeLife goes the other way and turns a number of
 * lives into a shift of the stamp. Sums and differences are done in 64 bits and clamped on the way
 * back to int.
 */
#include "game/meta/lives/LifeController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/DeviceClock.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/notifications/NotificationController.h"
#include "game/records/GameConstants.h"

namespace quendle {
namespace {

// The profile's time stamps are 32-bit: a sum past their range stops at its end.
int ClampToStamp(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void LifeController::Start() {
    ResolvePeers();
    InitializeVariables();
}

int LifeController::MaxLife() {
    return GameConstants::MAX_LIFE;
}

int LifeController::CalculateUnitFillTimestamp() {
    return GameConstants::TOKEN_LIFE_UNIT_FILL_MINUTES * 60;
}

// A refused value leaves the old length in force. The count is derived from this length, so
// changing it changes the lives at once: 3600 s to full means 3 lives at 1800 s a refill, but 4 at
// 3600 s.
void LifeController::SetTimestampUnitFill(int seconds) {
    if (seconds <= 0) {
        engine::Log::Warning("LifeController: a refill of " + std::to_string(seconds) + " s is refused");
        return;
    }
    _timestampUnitFill = seconds;
}

// Fills in only the references that are still empty. User() and Now() call it on demand, so the
// lives can be read before Start has run or before a peer was registered.
void LifeController::ResolvePeers() const {
    ControllerManager* locator = ControllerManager::Instance();
    if (locator == nullptr) {
        return;
    }
    if (!_timeController) {
        _timeController = locator->TimeController;
    }
    if (!_userController) {
        _userController = locator->UserController;
    }
}

UserController* LifeController::User() const {
    if (!_userController) {
        ResolvePeers();
    }
    return _userController.Get();
}

int LifeController::Now() const {
    if (!_timeController) {
        ResolvePeers();
    }
    if (const TimeController* time = _timeController.Get()) {
        return time->GetClientUTCTimestamp();
    }
    // The time controller reads the same device clock; without it the lives still count.
    return ClampToStamp(engine::DeviceClock::Current().UtcNowSeconds().value);
}

// Without a profile both stamps read 0, a time long past, which comes out as full lives and no
// infinite window.
int LifeController::FullLifeStamp() const {
    const UserController* user = User();
    return user != nullptr ? user->GetFullLifeTimestamp() : 0;
}

int LifeController::InfiniteLifeStamp() const {
    const UserController* user = User();
    return user != nullptr ? user->GetInfiniteLifeTimestamp() : 0;
}

bool LifeController::IsLifeInfinite() const {
    return InfiniteLifeStamp() >= Now();
}

int LifeController::CalculateTimestampToFullLife() const {
    return ClampToStamp(std::max<std::int64_t>(0, std::int64_t{FullLifeStamp()} - Now()));
}

// With 5000 s to full and 1800 s a refill, two whole refills fit and 1400 s remain until the next
// life.
int LifeController::CalculateTimestampToNextLife() const {
    return CalculateTimestampToFullLife() % _timestampUnitFill;
}

int LifeController::CalculateTimestampToEndInfiniteLife() const {
    return ClampToStamp(std::max<std::int64_t>(0, std::int64_t{InfiniteLifeStamp()} - Now()));
}

int LifeController::GetCurrentLife() const {
    if (IsLifeInfinite()) {
        return MaxLife();
    }
    const int toFull = CalculateTimestampToFullLife();
    if (toFull == 0) {
        return MaxLife();
    }
    // Keeps the count from going negative: 20000 s to full would be 12 refills once rounded up,
    // and 5 - 12 is -7.
    if (static_cast<std::int64_t>(toFull) >= std::int64_t{MaxLife()} * _timestampUnitFill) {
        return 0;
    }
    const float refills = static_cast<float>(toFull) / static_cast<float>(_timestampUnitFill);
    // A refill under way still counts as a missing life: 5000 / 1800 is about 2.8, rounded up to
    // 3, which leaves 2 lives.
    return MaxLife() - static_cast<int>(std::ceil(refills));
}

// With 4 lives a gain of 3 becomes 1, and with 2 lives a loss of 5 becomes -2.
int LifeController::CalculateAppropriateLifeChangeAmount(int changeAmount) const {
    const int current = GetCurrentLife();
    const std::int64_t result = std::int64_t{current} + changeAmount;
    if (result > MaxLife()) {
        return MaxLife() - current;
    }
    if (result < 0) {
        return -current;
    }
    return changeAmount;
}

void LifeController::ChangeLife(int changeAmount) {
    if (IsLifeInfinite()) {
        return;
    }
    UserController* user = User();
    if (user == nullptr) {
        engine::Log::Error("LifeController: no profile to change the lives of");
        return;
    }
    const int amount = CalculateAppropriateLifeChangeAmount(changeAmount);
    const std::int64_t now = Now();
    // A stamp in the past means full lives, so a loss then counts from now. Otherwise the stamp
    // itself moves, which keeps the running countdown: 800 s to full becomes 2600 s after a loss,
    // and the next life is still 800 s away.
    const std::int64_t base = std::max<std::int64_t>(now, user->GetFullLifeTimestamp());
    user->SetFullLifeTimestamp(ClampToStamp(std::max(now, base - std::int64_t{amount} * _timestampUnitFill)));
    // Read after the new stamp is stored, so the reminder follows the changed time.
    SetLifeFullNotification(CalculateTimestampToFullLife());
}

void LifeController::InfiniteLifeWithFullLife(int infiniteMinutes) {
    // Filling comes first because ChangeLife does nothing once the window is open. If a window is
    // already running, the fill is skipped and the window just grows.
    ChangeLife(MaxLife());
    InfiniteLifeWithoutFullLife(infiniteMinutes);
}

void LifeController::InfiniteLifeWithoutFullLife(int infiniteMinutes) {
    UserController* user = User();
    if (user == nullptr) {
        engine::Log::Error("LifeController: no profile to extend the infinite lives of");
        return;
    }
    // Grants add up: 60 minutes given with 10 left make 70, while after an ended window they count
    // from now.
    const std::int64_t from = std::max<std::int64_t>(Now(), user->GetInfiniteLifeTimestamp());
    user->SetInfiniteLifeTimestamp(ClampToStamp(from + std::int64_t{infiniteMinutes} * 60));
}

void LifeController::SetLifeFullNotification(int seconds) {
    ControllerManager* locator = ControllerManager::Instance();
    if (NotificationController* notifications =
            locator != nullptr ? locator->NotificationController.Get() : nullptr) {
        notifications->SetLifeFullNotification(seconds);
    } else {
        SkipAbsentControllerCall("LifeController", "NotificationController.SetLifeFullNotification");
    }
}

}  // namespace quendle
