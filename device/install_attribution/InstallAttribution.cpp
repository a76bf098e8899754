/*
 * Tests API keys by length and character set, and keeps the current service as a plain pointer in
 * one slot that SetCurrent replaces and Current reads.
 */
#include "device/install_attribution/InstallAttribution.h"

#include "engine/ambient/Ambient.h"

namespace device {
namespace {

constinit engine::Ambient<InstallAttribution*> slot;

}  // namespace

bool InstallAttribution::IsApiKey(std::string_view key) {
    constexpr std::size_t Length = 32;
    return key.size() == Length &&
           key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
}

InstallAttribution* InstallAttribution::Current() {
    return slot.Get();
}

InstallAttribution* InstallAttribution::SetCurrent(InstallAttribution* service) {
    return slot.Set(service);
}

}  // namespace device
