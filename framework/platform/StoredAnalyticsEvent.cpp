#include "framework/platform/StoredAnalyticsEvent.h"

#include <cstdint>
#include <utility>

#include "engine/json/Json.h"

namespace norvo {
namespace {

using platform_clients::AnalyticsEvent;
using platform_clients::OrderedStringMap;
using platform_clients::Presence;

template <class T>
void Put(engine::JsonValue& out, engine::JsonValue& isset, const char* member, const char* flag,
         const Presence<T>& field, auto toJson) {
    isset[flag] = field.IsSet();
    if (field.IsSet()) {
        out[member] = field.HasValue() ? toJson(field.Value()) : engine::JsonValue(nullptr);
    }
}

// False when the member's type is wrong or its presence disagrees with its flag.
template <class T>
bool Take(const engine::JsonValue& in, const engine::JsonValue& isset, const char* member, const char* flag,
          Presence<T>& field, auto fromJson) {
    const auto flagged = isset.find(flag);
    if (flagged == isset.end() || !flagged->is_boolean()) {
        return false;
    }
    const auto value = in.find(member);
    if (!flagged->get<bool>()) {
        return value == in.end();
    }
    if (value == in.end()) {
        return false;
    }
    if (value->is_null()) {
        field.Set(std::nullopt);
        return true;
    }
    std::optional<T> read = fromJson(*value);
    if (!read) {
        return false;
    }
    field.Set(std::move(read));
    return true;
}

std::optional<std::string> Text(const engine::JsonValue& value) {
    return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
}

std::optional<std::int64_t> Integer(const engine::JsonValue& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<std::int64_t>(number) ? std::optional<std::int64_t>(number) : std::nullopt;
    }
    return value.is_number_integer() ? std::optional<std::int64_t>(value.get<std::int64_t>()) : std::nullopt;
}

std::optional<bool> Boolean(const engine::JsonValue& value) {
    return value.is_boolean() ? std::optional<bool>(value.get<bool>()) : std::nullopt;
}

std::optional<OrderedStringMap> Map(const engine::JsonValue& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    OrderedStringMap map;
    for (const auto& [key, item] : value.items()) {
        if (!item.is_string()) {
            return std::nullopt;
        }
        map.Set(key, item.get<std::string>());
    }
    return map;
}

}  // namespace

std::string StoredAnalyticsEvent::ToText(const AnalyticsEvent& event) {
    engine::JsonValue out = engine::JsonValue::object();
    engine::JsonValue isset = engine::JsonValue::object();
    const auto same = [](const auto& value) { return engine::JsonValue(value); };
    Put(out, isset, "Name", "name", event.name, same);
    Put(out, isset, "Timestamp", "timestamp", event.timestamp, same);
    Put(out, isset, "Data", "data", event.data, [](const OrderedStringMap& data) {
        engine::JsonValue object = engine::JsonValue::object();
        for (const auto& [key, value] : data) {
            object[key] = value;
        }
        return object;
    });
    Put(out, isset, "Replay_id", "replay_id", event.replay_id, same);
    Put(out, isset, "GameSessionID", "gameSessionID", event.gameSessionID, same);
    Put(out, isset, "IsOffline", "isOffline", event.isOffline, same);
    out["__isset"] = std::move(isset);
    return engine::Json::Dump(out);
}

std::optional<AnalyticsEvent> StoredAnalyticsEvent::Read(std::string_view text) {
    const auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const engine::JsonValue& in = *parsed;
    const auto isset = in.find("__isset");
    if (isset == in.end() || !isset->is_object()) {
        return std::nullopt;
    }
    AnalyticsEvent event;
    const bool read = Take(in, *isset, "Name", "name", event.name, Text) &&
                      Take(in, *isset, "Timestamp", "timestamp", event.timestamp, Integer) &&
                      Take(in, *isset, "Data", "data", event.data, Map) &&
                      Take(in, *isset, "Replay_id", "replay_id", event.replay_id, Text) &&
                      Take(in, *isset, "GameSessionID", "gameSessionID", event.gameSessionID, Integer) &&
                      Take(in, *isset, "IsOffline", "isOffline", event.isOffline, Boolean);
    if (!read) {
        return std::nullopt;
    }
    return event;
}

}  // namespace norvo
