#include "platform_clients/ostra/OvoService.h"

#include <thrift/TApplicationException.h>

#include "Service.h"
#include "platform_clients/core/BackendError.h"
#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/TextForm.h"
#include "platform_clients/ostra/OvoEnums.h"

namespace OvoClient {
namespace {

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TProtocol;
using platform_clients::BackendError;
using platform_clients::BoolText;
using platform_clients::Presence;
using platform_clients::StructWriter;
using platform_clients::TextForm;

Presence<std::string> Given(const std::optional<std::string>& value) {
    Presence<std::string> field;
    field.Set(value);
    return field;
}

template <class Result, class Value>
Value Outcome(const std::string& method, const Result& result, Value value) {
    if (result.__isset.success) {
        return value;
    }
    if (result.__isset.error) {
        const wire::ServiceError& error = result.error;
        const int code = error.__isset.code ? static_cast<int>(error.code) : 0;
        throw BackendError(code, ErrorCodeName(code), error.msg, ToString(error));
    }
    throw TApplicationException(TApplicationException::MISSING_RESULT, method + " failed: unknown result");
}

}  // namespace

LoginResponse OvoService::login(const LoginRequest& req, std::stop_token stop) {
    LoginResponse response;
    wire::Service_login_presult result;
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

bool OvoService::trackEvents(const std::optional<std::string>& sessionID,
                             const std::vector<AnalyticsEvent>& events, std::stop_token stop) {
    bool accepted = false;
    wire::Service_trackEvents_presult result;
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

TokenBalance OvoService::getTokenBalance(const std::optional<std::string>& sessionID,
                                         const std::string& walletAddr, const std::string& nftID,
                                         std::stop_token stop) {
    TokenBalance balance;
    wire::Service_getTokenBalance_presult result;
    result.success = &balance;
    _client.Call(
        "getTokenBalance",
        [&](TProtocol& out) {
            Presence<std::string> wallet;
            wallet = walletAddr;
            Presence<std::string> nft;
            nft = nftID;
            StructWriter(out, "getTokenBalance_args")
                .String(1, Given(sessionID))
                .String(2, wallet)
                .String(3, nft)
                .End();
        },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return Outcome("getTokenBalance", result, std::move(balance));
}

RewardingWindow OvoService::getRewardingWindow(const std::optional<std::string>& sessionID,
                                               const std::string& nftID, std::stop_token stop) {
    RewardingWindow window;
    wire::Service_getRewardingWindow_presult result;
    result.success = &window;
    _client.Call(
        "getRewardingWindow",
        [&](TProtocol& out) {
            Presence<std::string> nft;
            nft = nftID;
            StructWriter(out, "getRewardingWindow_args").String(1, Given(sessionID)).String(2, nft).End();
        },
        [&result](TProtocol& in) { result.read(&in); }, stop);
    return Outcome("getRewardingWindow", result, std::move(window));
}

std::string ToString(const LoginResponse& response) {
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

std::string ToString(const wire::ServiceError& error) {
    return TextForm("ServiceError")
        .Raw("Code", error.__isset.code, ErrorCodeName(static_cast<int>(error.code)))
        .Raw("Msg", error.__isset.msg, error.msg)
        .Raw("Params", error.__isset.params, platform_clients::CollectionText(error.params.size()))
        .Text();
}

}  // namespace OvoClient
