/*
 * Copies the attribution asset into the settings the module reads and splits the signing secret
 * into its numbers. The secret is all or nothing: any malformed part leaves the list empty.
 */
#include "framework/core/AttributionSettings.h"

#include <charconv>
#include <utility>

#include "engine/log/Log.h"

namespace norvo {
namespace {

// Four decimal integers separated by commas, or nothing.
std::vector<std::int64_t> SecretParts(std::string_view text) {
    std::vector<std::int64_t> parts;
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a further comma the count is npos, so the part is the whole rest.
        const std::string_view part = text.substr(0, comma);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // An empty part fails too, so "1,2,3," is refused, as is "1, 2,3,4" for its space.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            return {};
        }
        parts.push_back(value);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return parts.size() == 4 ? parts : std::vector<std::int64_t>{};
}

}  // namespace

void AttributionSettings::Apply(const Asset& asset) {
    _adaptors = asset.attributionAdaptors;
    _level20PassedToken = asset.level20PassedToken;
    _rewardedImpressionToken = asset.rewardedImpressionToken;
    _interstitialImpressionToken = asset.interstitialImpressionToken;
    _appSecretInfo = SecretParts(asset.appSecret);
    // An unset secret is no error and stays silent; the warning names the variable, not its
    // content.
    if (!asset.appSecret.empty() && _appSecretInfo.empty()) {
        engine::Log::Warning(std::string("[ATTRIBUTION] ") + Asset::AppSecretVariable +
                             " does not hold four integers separated by commas; no signing secret is set");
    }
}

}  // namespace norvo
