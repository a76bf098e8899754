#pragma once

#include "platform_clients/core/PlatformConsole.h"

namespace norvo {

// In debug mode the publisher client's console lines go to the engine log, each with the prefix
// "[CONSOLE] ". Only that client's console is redirected: the process's standard streams, and the
// consoles of other clients, stay as they are.
class SystemConsoleRedirector final {
public:
    static void Redirect(platform_clients::PlatformConsole& console) { console.RedirectToEngineLog(true); }
};

}  // namespace norvo
