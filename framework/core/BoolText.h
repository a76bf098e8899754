#pragma once

namespace norvo {

// A flag as the framework's payloads, records and log lines write it.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace norvo
