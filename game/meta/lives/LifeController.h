#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace quendle {

class TimeController;
class UserController;

// The rules of the player's lives. It keeps no count: everything is derived, on every call, from
// two time stamps of the profile (device UTC seconds, no server offset):
//  FullLifeTimestamp      when all 5 lives are back; each missing life puts it one refill ahead;
//  InfiniteLifeTimestamp  the end of the infinite-lives window (infinite while it is not past).
// The count is 5 while infinite or once the full time has come, 0 while the full time is 5
// refills or more away, and otherwise 5 minus the refills still to come, rounded up.
class LifeController final : public engine::Component {
public:
    void Start() override;

    int GetCurrentLife() const;
    bool IsLifeInfinite() const;
    bool IsLifeFull() const { return GetCurrentLife() > MaxLife() - 1; }
    bool IsLifeEmpty() const { return GetCurrentLife() <= 0; }
    int CalculateTimestampToFullLife() const;
    // 0 when lives are full, and in the one second in which the time to full is a whole number
    // of refills.
    int CalculateTimestampToNextLife() const;
    int CalculateTimestampToEndInfiniteLife() const;

    // The one writer of the full-lives time: a gain moves it earlier (never before now), a loss
    // later by one refill a life (from now when lives were full); the result stays within 0..5
    // lives. Nothing changes while lives are infinite. Stores through the profile, which flags
    // the lives for upload and saves, then resets the lives-full reminder.
    void ChangeLife(int changeAmount);
    void EarnLife(int earnAmount) { ChangeLife(earnAmount); }
    void LooseLife(int looseAmount) { ChangeLife(-looseAmount); }
    void FullLife() { ChangeLife(MaxLife()); }
    // Fills lives, then lengthens the infinite window (from now when it has ended).
    void InfiniteLifeWithFullLife(int infiniteMinutes);
    void InfiniteLifeWithoutFullLife(int infiniteMinutes);
    // The change that ChangeLife would make, clamped to 0..5 lives.
    int CalculateAppropriateLifeChangeAmount(int changeAmount) const;
    static int CalculateUnitFillTimestamp();
    void InitializeVariables() { _timestampUnitFill = CalculateUnitFillTimestamp(); }

    int TimestampUnitFill() const { return _timestampUnitFill; }
    // A refill of 0 s or less would divide by zero: refused with a warning.
    void SetTimestampUnitFill(int seconds);

private:
    static int MaxLife();
    int Now() const;
    int FullLifeStamp() const;
    int InfiniteLifeStamp() const;
    UserController* User() const;
    void ResolvePeers() const;
    void SetLifeFullNotification(int seconds);

    int _timestampUnitFill = CalculateUnitFillTimestamp();
    mutable engine::ObjectRef<TimeController> _timeController;
    mutable engine::ObjectRef<UserController> _userController;
};

}  // namespace quendle
