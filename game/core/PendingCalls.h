#pragma once

#include <string_view>

namespace quendle {

// Calls a caller skips and logs, once a run for each kind, at information level; nothing stands
// in for the skipped work. A kind is its caller and call as given, so a call names no argument
// that varies.
//
// A part this build does not have yet (a popup without its template, a flow still to come):
// "<caller>: <call> skipped, not built yet".
void SkipPendingCall(std::string_view caller, std::string_view call);

// A controller that is built but absent from the locator or the caller's slot, as in a scene
// made without the starter scene: "<caller>: <call> skipped, controller absent".
void SkipAbsentControllerCall(std::string_view caller, std::string_view call);

// Forgets the kinds logged so far, so that each test sees the lines of its own run.
void ForgetSkippedCalls();

}  // namespace quendle
