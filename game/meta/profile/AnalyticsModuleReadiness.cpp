/*
 * Keeps one replaceable check for the whole process in a function-local static and asks it anew on
 * each query.
 */
#include "game/meta/profile/AnalyticsModuleReadiness.h"

#include <utility>

namespace quendle {
namespace {

AnalyticsModuleReadiness::Check& Slot() {
    static AnalyticsModuleReadiness::Check check;
    return check;
}

}  // namespace

bool AnalyticsModuleReadiness::IsInitCompleted() {
    // The emptiness test comes first because calling an empty std::function throws.
    return Slot() && Slot()();
}

void AnalyticsModuleReadiness::SetCheck(Check check) {
    Slot() = std::move(check);
}

}  // namespace quendle
