#pragma once

#include <string_view>

namespace quendle {

// Calls into parts that this build does not have yet. Each kind of call is logged once a run, at
// information level, and skipped; nothing stands in for the missing part's work. A kind is its
// caller and call as given, so a call names no argument that varies.
void SkipPendingCall(std::string_view caller, std::string_view call);

// Forgets the kinds logged so far, so that each test sees the lines of its own run.
void ForgetSkippedCalls();

}  // namespace quendle
