/*
 * Hands the given address unchanged to the platform's opener.
 */
#include "game/meta/shared_popups/LinkOpeners.h"

#include "engine/ui/Display.h"

namespace quendle {

void URLOpener::OpenURL(const std::string& url) {
    engine::Display::OpenURL(url);
}

}  // namespace quendle
