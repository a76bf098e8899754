/*
 * Looks the identifier up in the settings record current at each call, and records the question
 * with its answer before returning.
 */
#include "device/installed_apps/LocalInstalledApps.h"

#include <algorithm>

#include "engine/settings/Settings.h"

namespace device {

bool LocalInstalledApps::IsInstalled(const std::string& identifier) {
    const std::vector<std::string>& installed = engine::Settings::Current<InstalledAppsSettings>().installed;
    // Whole strings are compared, so letter case counts.
    const bool answer = std::find(installed.begin(), installed.end(), identifier) != installed.end();
    _record.Add("IsInstalled", {{"identifier", identifier}, {"installed", answer}});
    return answer;
}

}  // namespace device
