/*
 * Turns a contract read into one JSON-RPC POST and its reply into an answer text. Call checks the
 * address, the arguments, the function entry and the encoding in that order, and the first failure
 * goes to Refuse, which posts the reason to the main-thread queue. Only a call that passes them
 * all takes an id and reaches the HTTP client.
 */
#include "device/evm_gateway/JsonRpcEvmGateway.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include "device/evm_gateway/ContractAbi.h"
#include "device/evm_gateway/RpcAnswer.h"
#include "engine/json/Json.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/HttpClient.h"

namespace device {
namespace {

// The size test comes first, so skipping two characters stays in range. The cast is needed because
// isxdigit is undefined for negative char values.
bool IsContractAddress(std::string_view text) {
    return text.size() == 42 && text.starts_with("0x") &&
           std::all_of(text.begin() + 2, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

JsonRpcEvmGateway::JsonRpcEvmGateway(engine::MainThreadQueue& mainThread, EvmGatewaySettings settings)
    : _mainThread(mainThread), _settings(std::move(settings)) {
    engine::HttpClientSettings httpSettings;
    httpSettings.caFile = _settings.caFile;
    // A negative setting counts as 0; cast as it is, -1 would become the largest size_t.
    httpSettings.maxResponseBytes = static_cast<std::size_t>(std::max(_settings.maxAnswerBytes, 0));
    _http = std::make_unique<engine::HttpClient>(_mainThread, std::move(httpSettings));
}

// Queued refusals may run after this object is gone; they share the flag and see false. The client
// goes while the other members still stand, because its reply callbacks use this.
JsonRpcEvmGateway::~JsonRpcEvmGateway() {
    *_alive = false;
    _http.reset();
}

void JsonRpcEvmGateway::Refuse(const ContractCall& call, std::string reason, Answer answer) {
    _record.Add("Refused", {{"function", call.functionName}, {"reason", reason}});
    // Captures the flag rather than this, so the task can outlive the gateway.
    _mainThread.Post([alive = _alive, reason = std::move(reason), answer = std::move(answer)]() mutable {
        if (*alive && answer) {
            answer({.refused = true, .text = std::move(reason)});
        }
    });
}

void JsonRpcEvmGateway::Call(ContractCall call, Answer answer) {
    if (!IsContractAddress(call.contractAddress)) {
        Refuse(call, "the contract address is no 0x and 40 hex digits", std::move(answer));
        return;
    }
    const auto arguments = ReadCallArguments(call.arguments);
    if (!arguments) {
        Refuse(call, arguments.Error(), std::move(answer));
        return;
    }
    // The number of arguments picks among overloads of one name.
    auto function = AbiFunction::Find(call.abi, call.functionName, arguments->size());
    // A failed lookup is carried into data, so one check covers both steps and function is set
    // once it passes.
    auto data =
        function ? function->EncodeCall(*arguments) : engine::Result<std::string>::Failure(function.Error());
    if (!data) {
        Refuse(call, data.Error(), std::move(answer));
        return;
    }
    const std::uint64_t id = _nextId++;
    _record.Add("Call", {{"id", id},
                         {"chain", call.chain},
                         {"network", call.network},
                         {"function", call.functionName},
                         {"arguments", arguments->size()}});
    engine::JsonValue body = {
        {"jsonrpc", "2.0"},
        {"id", id},
        {"method", "eth_call"},
        {"params", engine::JsonValue::array({{{"to", call.contractAddress}, {"data", *data}}, "latest"})}};
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = std::move(call.rpcUrl);
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = engine::Json::Dump(body);
    // Whole milliseconds: 0.5 seconds gives 500.
    request.totalTimeout = std::chrono::milliseconds(static_cast<long>(_settings.timeoutSeconds * 1000));
    // The function entry moves into the callback, since its output types are needed to decode the
    // reply.
    _http->Send(std::move(request), [this, id, function = std::move(*function),
                                     answer = std::move(answer)](engine::HttpResponse response) {
        std::string text = RpcAnswerText(function, response);
        _record.Add("Answer",
                    {{"id", id},
                     {"status", response.status},
                     {"value", text.starts_with("Error") || text.starts_with("RPC Error") || text == "Timeout"
                                   ? "error"
                                   : "value"}});
        if (answer) {
            answer({.refused = false, .text = std::move(text)});
        }
    });
}

}  // namespace device
