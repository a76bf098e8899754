/*
 * Makes the web3 service's calls over a shared Thrift client and turns its replies and errors into
 * text. Login and event tracking go through shared call templates, while the two queries write
 * their own arguments, read the reply into a local object and let CallOutcome decide between
 * returning and throwing. The service object holds just a reference to the client, which must
 * outlive it.
 */
#include "platform_clients/ostra/OvoService.h"

#include "Service.h"
#include "platform_clients/core/ServiceCall.h"
#include "platform_clients/core/TextForm.h"
#include "platform_clients/ostra/OvoEnums.h"

namespace OvoClient {
namespace {

using apache::thrift::protocol::TProtocol;
using platform_clients::BoolText;
using platform_clients::CallOutcome;
using platform_clients::StructWriter;
using platform_clients::TextField;
using platform_clients::TextForm;

}  // namespace

LoginResponse OvoService::login(const LoginRequest& req, std::stop_token stop) {
    return platform_clients::CallLogin<wire::Service_login_presult, LoginResponse>(_client, req, stop);
}

bool OvoService::trackEvents(const std::optional<std::string>& sessionID,
                             const std::vector<AnalyticsEvent>& events, std::stop_token stop) {
    return platform_clients::CallTrackEvents<wire::Service_trackEvents_presult>(_client, sessionID, events,
                                                                                stop);
}

TokenBalance OvoService::getTokenBalance(const std::optional<std::string>& sessionID,
                                         const std::string& walletAddr, const std::string& nftID,
                                         std::stop_token stop) {
    TokenBalance balance;
    wire::Service_getTokenBalance_presult result;
    // The presult struct holds a pointer to the success value, not the value itself, so read()
    // fills balance through it. It must be set before Call runs the reader, or the reply would
    // have no object to land in.
    result.success = &balance;
    _client.Call(
        "getTokenBalance",
        [&](TProtocol& out) {
            // Thrift matches fields by number, so these ids and their types must agree with the
            // service definition; the order of the C++ parameters does not matter on the wire.
            StructWriter(out, "getTokenBalance_args")
                .String(1, TextField(sessionID))
                .String(2, TextField(walletAddr))
                .String(3, TextField(nftID))
                .End();
        },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return CallOutcome("getTokenBalance", result, std::move(balance));
}

RewardingWindow OvoService::getRewardingWindow(const std::optional<std::string>& sessionID,
                                               const std::string& nftID, std::stop_token stop) {
    RewardingWindow window;
    wire::Service_getRewardingWindow_presult result;
    result.success = &window;
    _client.Call(
        "getRewardingWindow",
        [&](TProtocol& out) {
            // Ids are counted per method: nftID is field 2 here but field 3 in getTokenBalance, so
            // these writer chains can't be copied across unchanged.
            StructWriter(out, "getRewardingWindow_args")
                .String(1, TextField(sessionID))
                .String(2, TextField(nftID))
                .End();
        },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return CallOutcome("getRewardingWindow", result, std::move(window));
}

std::string ToString(const LoginResponse& response) {
    // Values are formatted before Raw receives the __isset flag, so even a field the reply did not
    // carry has its default converted; the flag alone tells Raw whether it was sent.
    return TextForm("LoginResponse")
        .Raw("NewUser", response.__isset.newUser, BoolText(response.newUser))
        .Raw("ServerTime", response.__isset.serverTime, std::to_string(response.serverTime))
        .Raw("BatchSize", response.__isset.batchSize, std::to_string(response.batchSize))
        .Raw("DebugPanel", response.__isset.debugPanel, BoolText(response.debugPanel))
        .Text();
}

std::string ToString(const TokenBalance& balance) {
    return TextForm("TokenBalance")
        .Raw("Ct", balance.__isset.ct, ContractTypeName(static_cast<int>(balance.ct)))
        .Raw("NftID", balance.__isset.nftID, balance.nftID)
        .Raw("Tokens", balance.__isset.tokens, balance.tokens)
        .Text();
}

std::string ToString(const RewardingWindow& window) {
    return TextForm("RewardingWindow")
        .Raw("NftID", window.__isset.nftID, window.nftID)
        .Raw("Secs", window.__isset.secs, std::to_string(window.secs))
        .Text();
}

std::string ToString(const ServiceError& error) {
    // Params contributes its number of entries, not their contents.
    return TextForm("ServiceError")
        .Raw("Code", error.__isset.code, ErrorCodeName(static_cast<int>(error.code)))
        .Raw("Msg", error.__isset.msg, error.msg)
        .Raw("Params", error.__isset.params, platform_clients::CollectionText(error.params.size()))
        .Text();
}

namespace wire {

// Sits in wire, the namespace of ServiceError, so argument-dependent lookup can find it from an
// unqualified call in a template. An error sent without a code becomes code 0, and its name is
// then whatever ErrorCodeName gives for 0.
platform_clients::BackendError ToBackendError(const ServiceError& error) {
    const int code = error.__isset.code ? static_cast<int>(error.code) : 0;
    return platform_clients::BackendError(code, ErrorCodeName(code), error.msg, ::OvoClient::ToString(error));
}

}  // namespace wire
}  // namespace OvoClient
