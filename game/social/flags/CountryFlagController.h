#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sprite/Sprite.h"

namespace quendle {

// Country code to flag image. The images are named by lower-case country codes, and those names
// alone decide which codes have a flag; the look-up is exact, case included.
class CountryFlagController : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> CountryFlagSprites;
    std::shared_ptr<const engine::Sprite> UnknownFlag;

    // Fills the table from the images.
    void Start() override { FillTable(); }

    // The flag named exactly after the code, else UnknownFlag.
    std::shared_ptr<const engine::Sprite> GetCountryFlag(const std::string& countryCode) const;
    virtual bool HasCountry(const std::string& countryCode) const {
        return _countryFlagDictionary.contains(countryCode);
    }

private:
    void FillTable();

    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> _countryFlagDictionary;
};

}  // namespace quendle
