/*
 * Answers a tracking-permission request with an error in the log; both arguments are ignored, so
 * no callback follows.
 */
#include "game/store/NorvoATTWrapper.h"

#include "engine/log/Log.h"

namespace quendle {

void NorvoATTWrapper::RequestATTPermission(const std::string& objectName, const std::string& callback) {
    (void)objectName;
    (void)callback;
    engine::Log::Error("RequestATTPermission is only works on iOS version 14");
}

}  // namespace quendle
