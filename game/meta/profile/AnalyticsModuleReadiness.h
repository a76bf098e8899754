#pragma once

#include <functional>

namespace quendle {

// Whether the publisher framework's analytics module has reported its set-up complete, which the
// sign-in waits for. The framework host is not in this build yet: until it is, nothing answers
// yes, so no sign-in is attempted, as on a device whose analytics module never completes. The
// host, once built, sets the check to its analytics module's IsInitCompleted.
class AnalyticsModuleReadiness final {
public:
    using Check = std::function<bool()>;

    static bool IsInitCompleted();
    // Replaces the check (an empty one answers no).
    static void SetCheck(Check check);
};

}  // namespace quendle
