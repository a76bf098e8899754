#include "platform_clients/core/PlatformClientSettings.h"

#include "engine/json/Json.h"

namespace platform_clients {

PlatformClientSettings PlatformClientSettings::FromJson(const engine::JsonValue& settings,
                                                        const std::string& domainKey) {
    PlatformClientSettings read;
    read.domain = engine::Json::Get<std::string>(settings, domainKey, read.domain);
    read.caFile = engine::Json::Get<std::string>(settings, "caFile", read.caFile);
    read.maxReplyBytes = engine::Json::Get<std::size_t>(settings, "maxReplyBytes", read.maxReplyBytes);
    return read;
}

}  // namespace platform_clients
