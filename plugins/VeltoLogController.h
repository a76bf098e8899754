#pragma once

#include <string>
#include <string_view>

#include "plugins/VeltoLogLevels.h"

namespace velto {

// A tagged logger owned by one component, with a minimum level. The process-wide switch, which
// the start-up turns off for a shipped game, silences the plain lines only: warnings, errors and
// exceptions always reach the engine log, so a fault is never silent.
class VeltoLogController final {
public:
    static inline bool IsLoggingEnabled = false;

    VeltoLogController(VeltoLogLevels minimumLevel, std::string tag);

    void SetLogBase(std::string tag) { _currentLogBase = std::move(tag); }
    void SetLogLevel(VeltoLogLevels level) { _currentLogLevel = level; }

    // At the logger's own minimum level, under its own tag.
    void Log(std::string_view message) const;
    void Log(VeltoLogLevels level, std::string_view message) const;
    void Log(VeltoLogLevels level, std::string_view message, std::string_view tag) const;

    // At or above the minimum, and the switch on unless the level is a warning or worse.
    bool CheckLogRequirements(VeltoLogLevels level) const;
    // "[tag] -> message", or the bare message for an empty tag.
    static std::string BuildLog(std::string_view message, std::string_view tag);

private:
    VeltoLogLevels _currentLogLevel;
    std::string _currentLogBase;
};

}  // namespace velto
