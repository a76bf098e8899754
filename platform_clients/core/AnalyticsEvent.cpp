/*
 * Turns an event into its two outer forms, the Thrift struct that goes to a service and the
 * one-line text.
 */
#include "platform_clients/core/AnalyticsEvent.h"

#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/TextForm.h"

namespace platform_clients {

void AnalyticsEvent::Write(apache::thrift::protocol::TProtocol& protocol) const {
    // The receiver matches fields by id and type, so an id here must not be renumbered or reused
    // for another field.
    StructWriter(protocol, "AnalyticsEvent")
        .String(1, name)
        .I64(2, timestamp)
        .StringMap(3, data)
        .String(4, replay_id)
        .I64(5, gameSessionID)
        .Bool(6, isOffline)
        .End();
}

std::string AnalyticsEvent::ToString() const {
    return TextForm("AnalyticsEvent")
        .Field("Name", name)
        .Field("Timestamp", timestamp)
        .Field("Data", data)
        .Field("Replay_id", replay_id)
        .Field("GameSessionID", gameSessionID)
        .Field("IsOffline", isOffline)
        .Text();
}

}  // namespace platform_clients
