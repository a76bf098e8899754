#pragma once

namespace omnara {

// The SDK version every web3 login reports.
struct OmnaraVersion {
    static constexpr const char* OMNARA_VERSION = "0.1.2";
};

}  // namespace omnara
