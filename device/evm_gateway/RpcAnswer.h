#pragma once

#include <string>

namespace engine {
struct HttpResponse;
}

namespace device {

struct AbiFunction;

// What an endpoint's reply to one eth_call comes to, as the gateway answers it: the function's
// value in its text form, or an error text in the words the SDK retries on: "RPC Error: " and
// the JSON-RPC error's message, "Timeout" for a request that ran out of time, "Error: " and the
// reason for anything else (no connection, a failed status, a reply that is no JSON-RPC answer
// or whose hex does not decode).
std::string RpcAnswerText(const AbiFunction& function, const engine::HttpResponse& response);

}  // namespace device
