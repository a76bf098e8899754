#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/installed_apps/InstalledApps.h"
#include "device/stand_in/CallRecord.h"
#include "engine/json/JsonFields.h"

namespace device {

// The settings record of the stand-in below: the identifiers of the apps on the phone.
struct InstalledAppsSettings {
    static constexpr std::string_view SettingsName = "InstalledApps";

    std::vector<std::string> installed;

    QUENDLE_JSON_FIELDS(InstalledAppsSettings, installed)
};

// The installed-app check of this build: answers from the run's InstalledApps record as it
// stands at the call, so a record replaced while the app is in the background is what the next
// check finds, as an app installed meanwhile. Calls are recorded in device/installed_apps.jsonl.
class LocalInstalledApps final : public InstalledApps {
public:
    bool IsInstalled(const std::string& identifier) override;
    const CallRecord& Record() const { return _record; }

private:
    CallRecord _record{"installed_apps", CallRecord::Stamps::ServiceAndTime};
};

}  // namespace device
