#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"

namespace omnara {

// The platform's NFT contract on Polygon and the six public JSON-RPC endpoints its reads rotate
// over (assets/config/OmnaraContract.json).
struct OmnaraContractSettings {
    static constexpr std::string_view SettingsName = "OmnaraContract";

    // "0x" and 40 hexadecimal digits.
    std::string NFT_TOKEN_ADDRESS;
    std::vector<std::string> RPCS;

    QUENDLE_JSON_FIELDS(OmnaraContractSettings, NFT_TOKEN_ADDRESS, RPCS)
};

}  // namespace omnara
