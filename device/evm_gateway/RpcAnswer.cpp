/*
 * Turns one finished HTTP exchange into a single text through a chain of early returns: transport
 * errors, then the status, the JSON shape, the JSON-RPC error and last the result's hex. The order
 * matters, because each check relies on the ones before it having passed.
 */
#include "device/evm_gateway/RpcAnswer.h"

#include "device/evm_gateway/ContractAbi.h"
#include "engine/json/Json.h"
#include "engine/net/HttpResponse.h"

namespace device {

std::string RpcAnswerText(const AbiFunction& function, const engine::HttpResponse& response) {
    if (response.error == engine::HttpError::Timeout) {
        return "Timeout";
    }
    if (response.error != engine::HttpError::None) {
        return "Error: " + (response.errorMessage.empty() ? std::string(ToString(response.error))
                                                          : response.errorMessage);
    }
    if (!response.Succeeded()) {
        return "Error: the endpoint answered HTTP " + std::to_string(response.status);
    }
    const auto reply = engine::Json::Parse(response.body);
    if (!reply || !reply->is_object()) {
        return "Error: the endpoint's answer is no JSON object";
    }
    // An "error" member that is null counts as no error, so a reply with both "error": null and a
    // result is still decoded. An error without a message is answered as its whole JSON.
    if (const auto error = reply->find("error"); error != reply->end() && !error->is_null()) {
        const std::string message = engine::Json::Get<std::string>(*error, "message", "");
        return "RPC Error: " + (message.empty() ? engine::Json::Dump(*error) : message);
    }
    const auto result = reply->find("result");
    if (result == reply->end() || !result->is_string()) {
        return "Error: the endpoint's answer has no result";
    }
    auto value = function.DecodeAnswer(result->get<std::string>());
    if (!value) {
        return "Error: " + value.Error();
    }
    return std::move(*value);
}

}  // namespace device
