/*
 * Gives the two Thrift endpoints fixed answers for the calls the platform clients make. Each
 * handler is registered under a method name with that method's argument and result types. It
 * builds its reply through Success, and the two login handlers share Login for the fields their
 * services have in common. Most handlers ignore their arguments, while the two NFT queries return
 * the id they were asked about.
 */
#include "peers/PlatformPeers.h"

#include <chrono>
#include <cstdint>

#include "Hadrel.h"
#include "Service.h"
#include "tests/peers/ThriftEndpoint.h"

namespace peers {
namespace {

namespace hadrel = HadrelClient::wire;
namespace web3 = OvoClient::wire;

// Uses the system clock because the value is sent as a calendar time, which a steady clock cannot
// give.
std::int64_t UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Wraps a value in a Thrift result. Assigning the field does not mark it as present, so the flag
// is set by hand. Without it the result would be written empty, and the caller would see a call
// that returned nothing.
template <class Result, class Value>
Result Success(Value value) {
    Result result;
    result.success = std::move(value);
    result.__isset.success = true;
    return result;
}

// Works for either service's login response, as both have these setters. The user id is left to
// the caller because its field has a different name in each service.
template <class Response>
Response Login() {
    Response response;
    response.__set_sessionID("peer-session");
    response.__set_newUser(true);
    response.__set_authToken("peer-auth-token");
    response.__set_deviceToken("peer-device-token");
    response.__set_serverTime(UnixMilliseconds());
    response.__set_batchSize(10);
    return response;
}

}  // namespace

void ScriptPublisherService(ThriftEndpoint& endpoint) {
    endpoint.On<hadrel::Hadrel_login_args, hadrel::Hadrel_login_result>("login", [](const auto&) {
        hadrel::LoginResponse response = Login<hadrel::LoginResponse>();
        response.__set_norvoUserID("peer-player");
        return Success<hadrel::Hadrel_login_result>(response);
    });
    endpoint.On<hadrel::Hadrel_trackEvents_args, hadrel::Hadrel_trackEvents_result>(
        "trackEvents", [](const auto&) { return Success<hadrel::Hadrel_trackEvents_result>(true); });
    endpoint.On<hadrel::Hadrel_isConsentNeeded_args, hadrel::Hadrel_isConsentNeeded_result>(
        "isConsentNeeded", [](const auto&) { return Success<hadrel::Hadrel_isConsentNeeded_result>(false); });
    // Shared by the download and removal handlers, which capture it by copy because they run after
    // this function has returned.
    hadrel::DataAccessResponse taken;
    taken.__set_ok(true);
    endpoint.On<hadrel::Hadrel_dataDownloadRequest_args, hadrel::Hadrel_dataDownloadRequest_result>(
        "dataDownloadRequest",
        [taken](const auto&) { return Success<hadrel::Hadrel_dataDownloadRequest_result>(taken); });
    endpoint.On<hadrel::Hadrel_dataRemovalRequest_args, hadrel::Hadrel_dataRemovalRequest_result>(
        "dataRemovalRequest",
        [taken](const auto&) { return Success<hadrel::Hadrel_dataRemovalRequest_result>(taken); });
}

void ScriptWeb3Service(ThriftEndpoint& endpoint) {
    endpoint.On<web3::Service_login_args, web3::Service_login_result>("login", [](const auto&) {
        web3::LoginResponse response = Login<web3::LoginResponse>();
        response.__set_ovoUserID("peer-player");
        return Success<web3::Service_login_result>(response);
    });
    endpoint.On<web3::Service_trackEvents_args, web3::Service_trackEvents_result>(
        "trackEvents", [](const auto&) { return Success<web3::Service_trackEvents_result>(true); });
    endpoint.On<web3::Service_getTokenBalance_args, web3::Service_getTokenBalance_result>(
        "getTokenBalance", [](const web3::Service_getTokenBalance_args& args) {
            web3::TokenBalance balance;
            balance.__set_ct(web3::ContractType::OVO);
            // Asked about "7", the reply names "7" with a balance of "0". The amount is text, not
            // a number.
            balance.__set_nftID(args.nftID);
            balance.__set_tokens("0");
            return Success<web3::Service_getTokenBalance_result>(balance);
        });
    endpoint.On<web3::Service_getRewardingWindow_args, web3::Service_getRewardingWindow_result>(
        "getRewardingWindow", [](const web3::Service_getRewardingWindow_args& args) {
            web3::RewardingWindow window;
            window.__set_nftID(args.nftID);
            // The same length for each request: it does not count down between calls.
            window.__set_secs(3600);
            return Success<web3::Service_getRewardingWindow_result>(window);
        });
}

}  // namespace peers
