/*
 * Builds the settings from JSON with each field's own initial value as the fallback, so without a
 * maxReplyBytes key the limit is 4 * 1024 * 1024 = 4194304 bytes.
 */
#include "platform_clients/norvo/NorvoPlatformClientSettings.h"

#include "engine/json/Json.h"

namespace norvo {

NorvoPlatformClientSettings NorvoPlatformClientSettings::FromJson(const engine::JsonValue& settings) {
    NorvoPlatformClientSettings read;
    read.domain = engine::Json::Get<std::string>(settings, "hadrelDomain", read.domain);
    read.caFile = engine::Json::Get<std::string>(settings, "caFile", read.caFile);
    read.maxReplyBytes = engine::Json::Get<std::size_t>(settings, "maxReplyBytes", read.maxReplyBytes);
    return read;
}

}  // namespace norvo
