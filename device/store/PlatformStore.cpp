#include "device/store/PlatformStore.h"

#include <array>

namespace device {
namespace {

constexpr std::array<std::string_view, 8> FailureNames{
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

}  // namespace

std::string_view ToString(StoreProductKind kind) {
    switch (kind) {
        case StoreProductKind::Consumable:
            return "Consumable";
        case StoreProductKind::NonConsumable:
            return "NonConsumable";
        case StoreProductKind::Subscription:
            return "Subscription";
    }
    return "";
}

std::string_view ToString(StoreFailureReason reason) {
    const auto index = static_cast<std::size_t>(reason);
    return index < FailureNames.size() ? FailureNames[index] : std::string_view();
}

std::optional<StoreFailureReason> StoreFailureReasonFromName(std::string_view name) {
    for (std::size_t i = 0; i < FailureNames.size(); ++i) {
        if (FailureNames[i] == name) {
            return static_cast<StoreFailureReason>(i);
        }
    }
    return std::nullopt;
}

}  // namespace device
