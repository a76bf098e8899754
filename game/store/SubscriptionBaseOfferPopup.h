#pragma once

#include "game/meta/popups/Popup.h"

namespace quendle {

// The base of the membership offer popups: while one is on screen no interstitial may cover it.
class SubscriptionBaseOfferPopup : public Popup {
public:
    // Writes the offered memberships' store prices into the popup's labels.
    virtual void UpdatePriceTexts() = 0;
};

}  // namespace quendle
