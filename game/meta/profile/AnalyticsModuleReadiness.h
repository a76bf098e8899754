#pragma once

#include <functional>

namespace quendle {

// Whether the publisher framework's analytics module has reported its set-up complete, which the
// sign-in waits for. The game's installer points the check at the framework host's analytics
// module; without a check nothing answers yes, so no sign-in is attempted, as on a device whose
// analytics module never completes.
class AnalyticsModuleReadiness final {
public:
    using Check = std::function<bool()>;

    static bool IsInitCompleted();
    // Replaces the check (an empty one answers no).
    static void SetCheck(Check check);
};

}  // namespace quendle
