#pragma once

#include <string>
#include <string_view>

#include "plugins/VeltoLogLevels.h"

namespace velto {

// A tagged logger owned by one component, with a minimum level. Nothing is written while the
// process-wide switch is off, which is how the game ships: the start-up turns it off.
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

    bool CheckLogRequirements(VeltoLogLevels level) const;
    // "[tag] -> message", or the bare message for an empty tag.
    static std::string BuildLog(std::string_view message, std::string_view tag);

private:
    VeltoLogLevels _currentLogLevel;
    std::string _currentLogBase;
};

}  // namespace velto
