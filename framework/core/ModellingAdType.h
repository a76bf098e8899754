#pragma once

namespace norvo {

// The ad kinds of the player-modelling records, also what an ad-request timeout names.
enum class AdType { Banner = 0, Rewarded = 1, Interstitial = 2 };

}  // namespace norvo
