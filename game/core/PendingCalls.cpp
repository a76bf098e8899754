#include "game/core/PendingCalls.h"

#include <string>

#include "engine/log/Log.h"

namespace quendle {

void SkipPendingCall(std::string_view caller, std::string_view call) {
    std::string line;
    line.append(caller).append(": ").append(call).append(" skipped, not in this build");
    engine::Log::Info(line);
}

}  // namespace quendle
