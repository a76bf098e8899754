/*
 * Finds or makes the device's stored identifier and describes the operating system through uname.
 */
#include "device/platform_info/DeviceIdentity.h"

#include <sys/utsname.h>

#include <string_view>

#include "engine/crypto/Uuid.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace device {
namespace {

// Cuts whitespace from the end only, such as a final newline. The result is a view into text, so
// the caller copies it before text goes away.
std::string_view Trimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::string DeviceIdentity::DeviceUniqueIdentifier() {
    const auto file = engine::Files::DataFolder() / FileName;
    if (engine::Files::Exists(file)) {
        const auto text = engine::Files::ReadAllText(file);
        if (text && engine::Uuid::IsText(Trimmed(*text))) {
            return std::string(Trimmed(*text));
        }
        // Reached both when the read fails and when the text is no UUID.
        engine::Log::Warning("[DEVICE] The stored device identifier " + file.string() +
                             " is unreadable; a new one replaces it");
    }
    std::string made = engine::Uuid::NewV4();
    if (const auto written = engine::Files::WriteAllText(file, made, engine::FileAccess::OwnerOnly);
        !written) {
        // An identifier that was not stored is not handed out, as the next call would make a
        // different one.
        engine::Log::Warning("[DEVICE] " + written.Error());
        return {};
    }
    return made;
}

std::string DeviceIdentity::OperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) {
        return "Linux";
    }
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

}  // namespace device
