/*
 * Filters, formats and routes tagged lines to the engine log. The shorter Log overloads fill in
 * the logger's own level or tag and end in the three-argument one, which checks the level before
 * it builds any text. The process-wide switch is shared by all loggers, and an ambient reset turns
 * it back off.
 */
#include "plugins/VeltoLogController.h"

#include <utility>

#include "engine/ambient/Ambient.h"
#include "engine/log/Log.h"

namespace velto {

VeltoLogController::VeltoLogController(VeltoLogLevels minimumLevel, std::string tag)
    : _currentLogLevel(minimumLevel), _currentLogBase(std::move(tag)) {}

void VeltoLogController::Log(std::string_view message) const {
    Log(_currentLogLevel, message, _currentLogBase);
}

void VeltoLogController::Log(VeltoLogLevels level, std::string_view message) const {
    Log(level, message, _currentLogBase);
}

void VeltoLogController::Log(VeltoLogLevels level, std::string_view message, std::string_view tag) const {
    if (!CheckLogRequirements(level)) {
        return;
    }
    const std::string line = BuildLog(message, tag);
    switch (level) {
        case VeltoLogLevels::Warning:
            engine::Log::Warning(line);
            break;
        case VeltoLogLevels::Error:
            engine::Log::Error(line);
            break;
        case VeltoLogLevels::Exception:
            engine::Log::Exception(line);
            break;
        default:
            // Log, None and any unnamed level.
            engine::Log::Info(line);
            break;
    }
}

bool VeltoLogController::CheckLogRequirements(VeltoLogLevels level) const {
    // None has the highest number but is no fault, so the switch silences it like a plain line.
    const bool fault = level == VeltoLogLevels::Warning || level == VeltoLogLevels::Error ||
                       level == VeltoLogLevels::Exception;
    // The minimum binds faults too: a Warning (20) is dropped by a logger whose minimum is Error
    // (30).
    return (IsLoggingEnabled || fault) && static_cast<int>(level) >= static_cast<int>(_currentLogLevel);
}

std::string VeltoLogController::BuildLog(std::string_view message, std::string_view tag) {
    if (tag.empty()) {
        return std::string(message);
    }
    std::string line;
    // The six extra characters are the opening bracket and the five of "] -> ".
    line.reserve(tag.size() + message.size() + 6);
    line.append("[").append(tag).append("] -> ").append(message);
    return line;
}

namespace {

const engine::AmbientReset loggingReset{[] { VeltoLogController::IsLoggingEnabled = false; }};

}  // namespace

}  // namespace velto
