/*
 * Cuts trailing spaces, tabs and line ends from the text and returns an owned copy of the rest if
 * engine::Uuid accepts it.
 */
#include "device/advertising_id/StoredAdvertisingId.h"

#include "engine/crypto/Uuid.h"

namespace device {

std::optional<std::string> StoredAdvertisingId::Read(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    const std::string_view id = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    if (!engine::Uuid::IsText(id)) {
        return std::nullopt;
    }
    return std::string(id);
}

}  // namespace device
