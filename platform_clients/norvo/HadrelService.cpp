#include "platform_clients/norvo/HadrelService.h"

#include "Hadrel.h"
#include "platform_clients/core/ServiceCall.h"
#include "platform_clients/core/TextForm.h"
#include "platform_clients/norvo/HadrelEnums.h"

namespace HadrelClient {
namespace {

using apache::thrift::protocol::TProtocol;
using platform_clients::CallOutcome;
using platform_clients::StructWriter;
using platform_clients::TextField;
using platform_clients::TextForm;

std::string MapText(bool present, std::size_t size) {
    return present ? platform_clients::CollectionText(size) : std::string();
}

}  // namespace

LoginResponse HadrelService::login(const LoginRequest& req, std::stop_token stop,
                                   std::vector<std::string>* mlConfigOrder) {
    // The result's success (0), the reply's config (6), the config's mlConfig (4).
    static const std::vector<std::int16_t> mlConfigPath{0, 6, 4};
    return platform_clients::CallLogin<wire::Hadrel_login_presult, LoginResponse>(
        _client, req, stop, &mlConfigPath, mlConfigOrder);
}

bool HadrelService::trackEvents(const std::optional<std::string>& sessionID,
                                const std::vector<AnalyticsEvent>& events, std::stop_token stop) {
    return platform_clients::CallTrackEvents<wire::Hadrel_trackEvents_presult>(_client, sessionID, events,
                                                                               stop);
}

bool HadrelService::isConsentNeeded(std::stop_token stop) {
    bool needed = false;
    wire::Hadrel_isConsentNeeded_presult result;
    result.success = &needed;
    _client.Call(
        "isConsentNeeded", [](TProtocol& out) { StructWriter(out, "isConsentNeeded_args").End(); },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return CallOutcome("isConsentNeeded", result, needed);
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
                .String(1, TextField(sessionID))
                .Struct(2, true, [&params](TProtocol& args) { params.Write(args); })
                .End();
        },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return CallOutcome(method, result, std::move(response));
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

std::string ToString(const HadrelError& error) {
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

namespace wire {

platform_clients::BackendError ToBackendError(const HadrelError& error) {
    const int code = error.__isset.code ? static_cast<int>(error.code) : 0;
    return platform_clients::BackendError(code, ErrorCodeName(code), error.msg,
                                          ::HadrelClient::ToString(error));
}

}  // namespace wire
}  // namespace HadrelClient
