#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include <thrift/TApplicationException.h>

#include "platform_clients/core/AnalyticsEvent.h"
#include "platform_clients/core/BackendError.h"
#include "platform_clients/core/MapKeyRecorder.h"
#include "platform_clients/core/Presence.h"
#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/ThriftServiceClient.h"

namespace platform_clients {

// The calls whose form both services share, on the generated result structs. ToBackendError
// (found next to the service's error struct) turns the service's error into a BackendError.

// A text argument (the session id, a wallet, an NFT id): written only when there is one.
inline Presence<std::string> TextField(const std::optional<std::string>& text) {
    Presence<std::string> field;
    field.Set(text);
    return field;
}

// The session id of a login reply, none before the first login or when the reply has none.
template <class LoginResponse>
std::optional<std::string> SessionIdOf(const std::shared_ptr<const LoginResponse>& response) {
    if (response == nullptr || !response->__isset.sessionID) {
        return std::nullopt;
    }
    return response->sessionID;
}

// Turns a read result into the call's outcome: the result, the service's error thrown as a
// BackendError, or the missing-result failure.
template <class Result, class Value>
Value CallOutcome(const std::string& method, const Result& result, Value value) {
    if (result.__isset.success) {
        return value;
    }
    if (result.__isset.error) {
        throw ToBackendError(result.error);
    }
    throw apache::thrift::TApplicationException(apache::thrift::TApplicationException::MISSING_RESULT,
                                                method + " failed: unknown result");
}

// "login" with the request as argument 1; Result is the service's login_presult. With a key
// path, the keys of the reply's map at that path are noted in the order they travel.
template <class Result, class Response, class Request>
Response CallLogin(ThriftServiceClient& client, const Request& req, std::stop_token stop,
                   const std::vector<std::int16_t>* keyPath = nullptr,
                   std::vector<std::string>* keys = nullptr) {
    Response response;
    Result result;
    result.success = &response;
    client.Call(
        "login",
        [&req](apache::thrift::protocol::TProtocol& out) {
            StructWriter(out, "login_args")
                .Struct(1, true, [&req](apache::thrift::protocol::TProtocol& args) { req.Write(args); })
                .End();
        },
        [&](apache::thrift::protocol::TProtocol& in) {
            if (keyPath == nullptr || keys == nullptr) {
                result.read(&in);
                return;
            }
            MapKeyRecorder recorder(in, *keyPath, *keys);
            result.read(&recorder);
        },
        stop);
    return CallOutcome("login", result, std::move(response));
}

// "trackEvents" with the session id and the events; Result is the service's trackEvents_presult.
template <class Result>
bool CallTrackEvents(ThriftServiceClient& client, const std::optional<std::string>& sessionID,
                     const std::vector<AnalyticsEvent>& events, std::stop_token stop) {
    bool accepted = false;
    Result result;
    result.success = &accepted;
    client.Call(
        "trackEvents",
        [&sessionID, &events](apache::thrift::protocol::TProtocol& out) {
            StructWriter(out, "trackEvents_args")
                .String(1, TextField(sessionID))
                .StructList(2, static_cast<std::uint32_t>(events.size()),
                            [&events](apache::thrift::protocol::TProtocol& list) {
                                for (const AnalyticsEvent& event : events) {
                                    event.Write(list);
                                }
                            })
                .End();
        },
        [&result](apache::thrift::protocol::TProtocol& in) { result.read(&in); }, stop);
    return CallOutcome("trackEvents", result, accepted);
}

}  // namespace platform_clients
