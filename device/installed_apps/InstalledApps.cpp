/*
 * Keeps the current installed-app check in one slot local to this source file, which Current reads
 * and SetCurrent replaces.
 */
#include "device/installed_apps/InstalledApps.h"

#include "engine/ambient/Ambient.h"

namespace device {
namespace {

constinit engine::Ambient<InstalledApps*> slot;

}  // namespace

InstalledApps* InstalledApps::Current() {
    return slot.Get();
}

InstalledApps* InstalledApps::SetCurrent(InstalledApps* apps) {
    return slot.Set(apps);
}

}  // namespace device
