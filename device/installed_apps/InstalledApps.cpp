#include "device/installed_apps/InstalledApps.h"

#include <atomic>

namespace device {
namespace {

std::atomic<InstalledApps*>& Slot() {
    static std::atomic<InstalledApps*> current{nullptr};
    return current;
}

}  // namespace

InstalledApps* InstalledApps::Current() {
    return Slot().load();
}

InstalledApps* InstalledApps::SetCurrent(InstalledApps* apps) {
    return Slot().exchange(apps);
}

}  // namespace device
