/*
 * Reads the settings from JSON, passing each member's present value as its own fallback, so the
 * defaults are stated in the struct alone: without the key, maxReplyBytes stays 4194304.
 */
#include "platform_clients/ostra/OstraPlatformClientSettings.h"

#include "engine/json/Json.h"

namespace ostra {

OstraPlatformClientSettings OstraPlatformClientSettings::FromJson(const engine::JsonValue& settings) {
    OstraPlatformClientSettings read;
    read.domain = engine::Json::Get<std::string>(settings, "lanterixDomain", read.domain);
    read.caFile = engine::Json::Get<std::string>(settings, "caFile", read.caFile);
    read.maxReplyBytes = engine::Json::Get<std::size_t>(settings, "maxReplyBytes", read.maxReplyBytes);
    return read;
}

}  // namespace ostra
