/*
 * Turns a dependency status into the fixed name the call record stores; a value outside the enum
 * falls past the switch and reads as UnavailableOther.
 */
#include "device/app_analytics/AppAnalytics.h"

namespace device {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

}  // namespace device
