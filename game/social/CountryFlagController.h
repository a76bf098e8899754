#pragma once

#include <string>

#include "engine/core/Component.h"

namespace quendle {

// Country flags. Only the question of the country lookup is here, overridable: this build has no
// flag table, so no code is known.
class CountryFlagController : public engine::Component {
public:
    // Whether the flag table has an image named exactly after the code.
    virtual bool HasCountry(const std::string& countryCode) const {
        (void)countryCode;
        return false;
    }
};

}  // namespace quendle
