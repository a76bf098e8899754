#pragma once

#include "web3/IAnalytic.h"

namespace omnara {

class AnalyticExtensions final {
public:
    // Adds the SDK's predefined pairs (selected NFT, wallet, contract, play times, level replay
    // id) in their order; a name the map has already keeps the map's value, with a warning.
    static void AddPredefinedEvents(EventParameters& parameters);
};

}  // namespace omnara
