#pragma once

namespace norvo {

// The start hook of the older economics add-on, run by every framework host that wakes. The
// add-on and its data asset are not in this build, so it counts as not enabled and nothing is
// created.
class GameEconomicsInitializer final {
public:
    static void Init();
};

}  // namespace norvo
