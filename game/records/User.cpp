#include "game/records/User.h"

#include <utility>

#include "engine/time/DeviceClock.h"

namespace quendle {
namespace {

constexpr long long SecondsPerDay = 86400;

// Whole days of the device's local clock since 1970-01-01, the fraction cut off.
int LocalDayNumber() {
    const long long localSeconds = engine::DeviceClock::Current().LocalNowSeconds().value;
    return static_cast<int>(localSeconds / SecondsPerDay);
}

}  // namespace

User::User(std::string firstOpenVersion)
    : Level(1),
      FirstOpenVersion(std::move(firstOpenVersion)),
      RegisterDay(LocalDayNumber()),
      Speed(1),
      Acceleration(1),
      BoostStorage(1),
      BoostForce(1) {}

}  // namespace quendle
