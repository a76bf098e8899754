#pragma once

#include <string_view>

#include "engine/json/JsonFields.h"

namespace NorvoExternals::NorvoAutoQuality {

// Whether the host starts the adaptive-quality add-on. Off as shipped: nothing in the renderer
// reads the quality levels yet, so adapting them only moves a number.
struct AutoQuality final {
    static constexpr std::string_view SettingsName = "AutoQuality";
    bool enabled = false;
    QUENDLE_JSON_FIELDS(AutoQuality, enabled)
};

class NorvoAutoQualityInitializer final {
public:
    static constexpr const char* ObjectName = "Norvo Auto Quality";

    // Creates the object "Norvo Auto Quality" with the component, kept across scene loads.
    static void Init();
    // The host's start: Init when the AutoQuality record allows.
    static void StartWhenEnabled();
};

}  // namespace NorvoExternals::NorvoAutoQuality
