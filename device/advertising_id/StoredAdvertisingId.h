#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

// The device's advertising identifier as kept in the data folder: its text form (a lower-case
// UUID, as engine::Uuid writes it), optionally followed by white space, as a hand edit may leave it.
class StoredAdvertisingId final {
public:
    static constexpr const char* FileName = "advertising_id";

    // The identifier the text holds; nullopt for anything else.
    static std::optional<std::string> Read(std::string_view text);
};

}  // namespace device
