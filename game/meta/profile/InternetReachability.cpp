/*
 * Answers from the override when one is set and otherwise from the engine's own probe. The
 * override is looked up on each call, so a change takes effect at the next question.
 */
#include "game/meta/profile/InternetReachability.h"

#include <utility>

#include "engine/ambient/Ambient.h"

namespace quendle {
namespace {

engine::Ambient<InternetReachability::Reporter>& Override() {
    static engine::Ambient<InternetReachability::Reporter> reporter;
    return reporter;
}

}  // namespace

NetworkReachability InternetReachability::Current() {
    if (const Reporter& reporter = Override().Get()) {
        return reporter();
    }
    // Built at the first question that no reporter answers, then kept.
    static const engine::Reachability device;
    return device.Current();
}

void InternetReachability::SetReporter(Reporter reporter) {
    Override().Set(std::move(reporter));
}

}  // namespace quendle
