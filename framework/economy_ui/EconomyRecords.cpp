/*
 * Saves a stored text that failed to parse under a free key beside its own and logs where it went.
 */
#include "framework/economy_ui/EconomyRecords.h"

#include "engine/log/Log.h"

namespace norvo {

void EconomyRecordStore::KeepUnreadable(std::string_view storageKey, const std::string& text,
                                        const std::string& error) {
    engine::Preferences& preferences = engine::Preferences::Current();
    const std::string base = std::string(storageKey) + ".unreadable";
    std::string aside = base;
    // With "x.unreadable" taken, the next names tried are "x.unreadable.2", then "x.unreadable.3",
    // so an earlier copy is not overwritten.
    for (int n = 2; preferences.HasKey(aside); ++n) {
        aside = base + "." + std::to_string(n);
    }
    preferences.SetString(aside, text);
    engine::Log::Error("[DATA] The stored record under \"" + std::string(storageKey) +
                       "\" is not valid: " + error + "; its text is kept under \"" + aside + "\"");
}

}  // namespace norvo
