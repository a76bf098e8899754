#pragma once

#include <string_view>

namespace quendle {

// Start-up calls into controllers that this build does not have yet. Each is logged, once per
// call made, and skipped; nothing stands in for the missing controller's work.
void SkipPendingCall(std::string_view caller, std::string_view call);

}  // namespace quendle
