#include "device/install_attribution/InstallAttribution.h"

#include <atomic>

namespace device {
namespace {

std::atomic<InstallAttribution*>& Slot() {
    static std::atomic<InstallAttribution*> current{nullptr};
    return current;
}

}  // namespace

bool InstallAttribution::IsApiKey(std::string_view key) {
    constexpr std::size_t Length = 32;
    return key.size() == Length &&
           key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
}

InstallAttribution* InstallAttribution::Current() {
    return Slot().load();
}

InstallAttribution* InstallAttribution::SetCurrent(InstallAttribution* service) {
    return Slot().exchange(service);
}

}  // namespace device
