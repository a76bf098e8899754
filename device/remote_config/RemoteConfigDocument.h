#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "device/remote_config/RemoteConfig.h"
#include "engine/json/JsonResult.h"

namespace device {

// The remote-configuration document, as the service sends it and as the activated values are
// stored: one JSON object of keys and values. A string value is its characters, true and false
// are "true" and "false", null is "", a number, object or array its JSON text.
class RemoteConfigDocument final {
public:
    // Fails on text over maxBytes, on invalid JSON and on anything but an object.
    static engine::JsonResult<RemoteConfigValues> Parse(std::string_view text, std::size_t maxBytes);
    // An object of string values, which Parse reads back as it was.
    static std::string Write(const RemoteConfigValues& values);
};

}  // namespace device
