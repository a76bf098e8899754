/*
 * Reads steady_clock as nanoseconds since its own epoch, so only differences carry meaning.
 */
#include "engine/time/RealClock.h"

namespace engine {

std::chrono::nanoseconds SteadyRealClock::Now() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace engine
