#pragma once

#include <string>

namespace device {

// The phone's installed-app check: whether the app with this identifier (an Android package
// name, or another platform's app identifier) is installed. Answered inside the call, as the
// native check does. Main thread.
class InstalledApps {
public:
    virtual ~InstalledApps() = default;
    virtual bool IsInstalled(const std::string& identifier) = 0;

    // The check of this run; null until the game's start-up installs one.
    static InstalledApps* Current();
    // Installs a check (nullptr removes it); returns the previous one.
    static InstalledApps* SetCurrent(InstalledApps* apps);

protected:
    InstalledApps() = default;
    InstalledApps(const InstalledApps&) = default;
    InstalledApps& operator=(const InstalledApps&) = default;
};

}  // namespace device
