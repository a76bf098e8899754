/*
 * Turns an interstitial's context into its event text; the views point at string literals, so they
 * stay valid.
 */
#include "framework/core/AdEvents.h"

namespace norvo {

std::string_view ToString(InterstitialAdContext context) {
    switch (context) {
        case InterstitialAdContext::Default:
            return "Default";
        case InterstitialAdContext::AfterResume:
            return "AfterResume";
        case InterstitialAdContext::InsteadOfRewarded:
            return "InsteadOfRewarded";
    }
    // Reached only by a number cast to the enum that matches no case.
    return "Default";
}

}  // namespace norvo
