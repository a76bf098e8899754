#include "game/glue/TenjinAttributionDTO.h"

#include <algorithm>
#include <cctype>

namespace quendle {
namespace {

void ReadFlag(const device::DeferredDeeplinkData& data, const char* key, bool& flag) {
    const auto found = data.find(key);
    if (found == data.end()) {
        return;
    }
    std::string lower = found->second;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    flag = lower == "true";
}

void ReadText(const device::DeferredDeeplinkData& data, const char* key, std::string& text) {
    if (const auto found = data.find(key); found != data.end()) {
        text = found->second;
    }
}

}  // namespace

TenjinAttributionDTO TenjinAttributionDTO::From(const device::DeferredDeeplinkData& data) {
    TenjinAttributionDTO read;
    ReadFlag(data, "clicked_tenjin_link", read.clicked_tenjin_link);
    ReadFlag(data, "is_first_session", read.is_first_session);
    ReadText(data, "ad_network", read.ad_network);
    ReadText(data, "campaign_id", read.campaign_id);
    ReadText(data, "advertising_id", read.advertising_id);
    ReadText(data, "deferred_deeplink_url", read.deferred_deeplink_url);
    return read;
}

}  // namespace quendle
