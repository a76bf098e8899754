#pragma once

#include <string>

namespace quendle {

// The other platform's tracking-permission prompt, which this platform does not have: the
// status is -1 (unknown) and the prompt is never applicable.
class NorvoATTWrapper final {
public:
    // Logs an error and does nothing.
    static void RequestATTPermission(const std::string& objectName, const std::string& callback);
    static int RequestATTStatus() { return -1; }
    static bool RequestATTApplicable() { return false; }
};

}  // namespace quendle
