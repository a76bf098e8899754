/*
 * Keeps the current chat settings in the engine's settings store and chooses the port to connect
 * to.
 */
#include "game/social/chat/ChatSettings.h"

#include <utility>

#include "engine/settings/Settings.h"

namespace quendle {

const ChatSettings& ChatSettings::Current() {
    return engine::Settings::Current<ChatSettings>();
}

void ChatSettings::SetCurrent(ChatSettings settings) {
    engine::Settings::SetCurrent(std::move(settings));
}

int ChatSettings::EffectivePort() const {
    const bool loopback = host == "127.0.0.1" || host == "localhost" || host == "::1";
    return loopback ? port : ServicePort;
}

}  // namespace quendle
