#include "platform_clients/norvo/HadrelService.h"

#include <thrift/TApplicationException.h>

#include "Hadrel.h"
#include "platform_clients/core/BackendError.h"
#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/TextForm.h"
#include "platform_clients/norvo/HadrelEnums.h"

namespace HadrelClient {
namespace {

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TProtocol;
using platform_clients::BackendError;
using platform_clients::Presence;
using platform_clients::StructWriter;
using platform_clients::TextForm;

Presence<std::string> Given(const std::optional<std::string>& value) {
    Presence<std::string> field;
    field.Set(value);
    return field;
}

// Turns a read result into the call's outcome: the result, the service error, or the
// missing-result failure.
template <class Result, class Value>
Value Outcome(const std::string& method, const Result& result, Value value) {
    if (result.__isset.success) {
        return value;
    }
    if (result.__isset.error) {
        const wire::HadrelError& error = result.error;
        const int code = error.__isset.code ? static_cast<int>(error.code) : 0;
        throw BackendError(code, ErrorCodeName(code), error.msg, ToString(error));
    }
    throw TApplicationException(TApplicationException::MISSING_RESULT, method + " failed: unknown result");
}

std::string MapText(bool present, std::size_t size) {
    return present ? platform_clients::CollectionText(size) : std::string();
}

}  // namespace

LoginResponse HadrelService::login(const LoginRequest& req, std::stop_token stop) {
    LoginResponse response;
    wire::Hadrel_login_presult result;
    result.success = &response;
    _client.Call(
        "login",
        [&req](TProtocol& out) {
            StructWriter(out, "login_args")
                .Struct(1, true, [&req](TProtocol& args) { req.Write(args); })
                .End();
        },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return Outcome("login", result, std::move(response));
}

bool HadrelService::trackEvents(const std::optional<std::string>& sessionID,
                                const std::vector<AnalyticsEvent>& events, std::stop_token stop) {
    bool accepted = false;
    wire::Hadrel_trackEvents_presult result;
    result.success = &accepted;
    _client.Call(
        "trackEvents",
        [&sessionID, &events](TProtocol& out) {
            StructWriter(out, "trackEvents_args")
                .String(1, Given(sessionID))
                .StructList(2, static_cast<std::uint32_t>(events.size()),
                            [&events](TProtocol& list) {
                                for (const AnalyticsEvent& event : events) {
                                    event.Write(list);
                                }
                            })
                .End();
        },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return Outcome("trackEvents", result, accepted);
}

bool HadrelService::isConsentNeeded(std::stop_token stop) {
    bool needed = false;
    wire::Hadrel_isConsentNeeded_presult result;
    result.success = &needed;
    _client.Call(
        "isConsentNeeded", [](TProtocol& out) { StructWriter(out, "isConsentNeeded_args").End(); },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return Outcome("isConsentNeeded", result, needed);
}

DataAccessResponse HadrelService::dataDownloadRequest(const std::optional<std::string>& sessionID,
                                                      const DataAccessInput& params, std::stop_token stop) {
    return DataRequest("dataDownloadRequest", sessionID, params, stop);
}

DataAccessResponse HadrelService::dataRemovalRequest(const std::optional<std::string>& sessionID,
                                                     const DataAccessInput& params, std::stop_token stop) {
    return DataRequest("dataRemovalRequest", sessionID, params, stop);
}

DataAccessResponse HadrelService::DataRequest(const std::string& method,
                                              const std::optional<std::string>& sessionID,
                                              const DataAccessInput& params, std::stop_token stop) {
    DataAccessResponse response;
    // Both data requests share one result layout.
    wire::Hadrel_dataDownloadRequest_presult result;
    result.success = &response;
    const std::string argsName = method + "_args";
    _client.Call(
        method,
        [&](TProtocol& out) {
            StructWriter(out, argsName.c_str())
                .String(1, Given(sessionID))
                .Struct(2, true, [&params](TProtocol& args) { params.Write(args); })
                .End();
        },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return Outcome(method, result, std::move(response));
}

std::string ToString(const LoginResponse& response) {
    return TextForm("LoginResponse")
        .Raw("NewUser", response.__isset.newUser, platform_clients::BoolText(response.newUser))
        .Raw("Config", response.__isset.config, "Config(...)")
        .Raw("ServerTime", response.__isset.serverTime, std::to_string(response.serverTime))
        .Raw("BatchSize", response.__isset.batchSize, std::to_string(response.batchSize))
        .Raw("DebugPanel", response.__isset.debugPanel, platform_clients::BoolText(response.debugPanel))
        .Text();
}

std::string ToString(const wire::HadrelError& error) {
    return TextForm("HadrelError")
        .Raw("Code", error.__isset.code, ErrorCodeName(static_cast<int>(error.code)))
        .Raw("Msg", error.__isset.msg, error.msg)
        .Raw("Params", error.__isset.params, MapText(error.__isset.params, error.params.size()))
        .Text();
}

std::string ToString(const DataAccessResponse& response) {
    return TextForm("DataAccessResponse")
        .Raw("Ok", response.__isset.ok, platform_clients::BoolText(response.ok))
        .Text();
}

}  // namespace HadrelClient
