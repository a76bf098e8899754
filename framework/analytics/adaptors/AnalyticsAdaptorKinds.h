#pragma once

#include "framework/analytics/AnalyticsInstaller.h"

namespace norvo {

// The analytics adaptors of this build, by the names the analytics settings list them under:
// "NorvoPlatformAnalyticsAdaptor", "FirebaseAnalyticsAdaptor", "GameAnalyticsAdaptor" and
// "FacebookAnalyticsAdaptor", each over the device service its start-up step starts.
AnalyticsAdaptorKinds AnalyticsAdaptorKindsOfThisBuild();

}  // namespace norvo
