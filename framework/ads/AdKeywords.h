#pragma once

#include <string>

#include "framework/core/AdvertisementData.h"

namespace norvo {

class IABTestingManager;

// What the targeting keywords read besides the advertisement record.
struct AdKeywordSources {
    std::string appVersion;
    bool abTestingEnabled = false;
    // Null: no "tooManyAdCount" key exists.
    IABTestingManager* abTesting = nullptr;
    bool idfaReceived = false;
    // The click-through bucket of the type when it has one.
    std::optional<float> ctr;
};

// The keyword text of a load request of that ad type: "key:value" pairs joined by ",".
std::string BuildAdKeywords(AdvertisementData::AdType type, const AdvertisementData& record,
                            const AdKeywordSources& sources);

}  // namespace norvo
