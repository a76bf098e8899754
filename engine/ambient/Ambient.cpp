/*
 * Keeps one mutex-guarded list of the slots that have enlisted, each added once and removed by its
 * destructor, and resets them on request.
 */
#include "engine/ambient/Ambient.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Slots {
    std::mutex mutex;
    std::vector<AmbientSlot*> enlisted;
};

// Never destroyed: slots with static storage leave it while the process ends, in any order.
Slots& Registry() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

AmbientSlot::~AmbientSlot() {
    AmbientRegistry::Remove(*this);
}

void AmbientSlot::Enlist() {
    std::call_once(_enlisted, [this] { AmbientRegistry::Add(*this); });
}

void AmbientRegistry::ResetAll() {
    // Resets run on a copy, after the lock is released: one that sets another slot for the first
    // time enlists it, which locks this same mutex.
    std::vector<AmbientSlot*> slots;
    {
        std::lock_guard lock(Registry().mutex);
        slots = Registry().enlisted;
    }
    for (AmbientSlot* slot : slots) {
        slot->Reset();
    }
}

void AmbientRegistry::Add(AmbientSlot& slot) {
    std::lock_guard lock(Registry().mutex);
    Registry().enlisted.push_back(&slot);
}

void AmbientRegistry::Remove(AmbientSlot& slot) {
    std::lock_guard lock(Registry().mutex);
    std::erase(Registry().enlisted, &slot);
}

}  // namespace engine
