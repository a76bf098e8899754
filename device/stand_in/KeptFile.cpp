#include "device/stand_in/KeptFile.h"

#include <system_error>

#include "engine/log/Log.h"

namespace device {

void SetAsideUnreadable(const std::filesystem::path& path, const std::string& error, std::string_view what,
                        std::string_view then) {
    std::filesystem::path aside = path;
    aside += ".unreadable";
    std::error_code moved;
    std::filesystem::rename(path, aside, moved);
    engine::Log::Warning(std::string(what) + " " + path.string() + " do not read (" + error + "); " +
                         (moved ? "left in place" : "set aside as " + aside.string()) + ", and " +
                         std::string(then));
}

}  // namespace device
