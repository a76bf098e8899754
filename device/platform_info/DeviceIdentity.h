#pragma once

#include <string>

namespace device {

// The device's facts that a login reports besides DevicePlatform's.
class DeviceIdentity final {
public:
    static constexpr const char* FileName = "device_identifier";

    // The device's identifier for this publisher's apps: a random lower-case UUID made on first
    // use and kept owner-only in the data folder, so every run gives the same one. A stored file
    // that holds none is replaced; "" when none can be stored (logged, never the identifier).
    static std::string DeviceUniqueIdentifier();
    // The operating system's name, release and machine, as "Linux 6.1.0 x86_64".
    static std::string OperatingSystem();
};

}  // namespace device
