/*
 * Builds the flag table from the sprites' own names and answers look-ups from it.
 */
#include "game/social/flags/CountryFlagController.h"

namespace quendle {

void CountryFlagController::FillTable() {
    for (const auto& sprite : CountryFlagSprites) {
        if (sprite != nullptr) {
            // When two sprites share a name, the later one in the list replaces the earlier.
            _countryFlagDictionary[sprite->Name()] = sprite;
        }
    }
}

std::shared_ptr<const engine::Sprite> CountryFlagController::GetCountryFlag(
    const std::string& countryCode) const {
    auto found = _countryFlagDictionary.find(countryCode);
    return found != _countryFlagDictionary.end() ? found->second : UnknownFlag;
}

}  // namespace quendle
