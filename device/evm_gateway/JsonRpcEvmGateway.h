#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "device/evm_gateway/EvmGateway.h"
#include "device/stand_in/CallRecord.h"
#include "engine/json/JsonFields.h"

namespace engine {
class HttpClient;
class MainThreadQueue;
}  // namespace engine

namespace device {

// The settings record of the gateway below.
struct EvmGatewaySettings {
    static constexpr std::string_view SettingsName = "EvmGateway";
    // PEM bundle of trusted CAs; empty trusts the system store. Certificates are always checked.
    std::string caFile;
    // A call that takes longer, connection included, answers "Timeout".
    double timeoutSeconds = 15.0;
    // A larger reply is an error answer.
    int maxAnswerBytes = 1024 * 1024;
    QUENDLE_JSON_FIELDS(EvmGatewaySettings, caFile, timeoutSeconds, maxAnswerBytes)
};

// The gateway spoken over JSON-RPC 2.0: each call POSTs one eth_call of the function's call data
// to the contract, on the "latest" block, to the call's endpoint, and answers the decoded result
// (see RpcAnswerText) on the main thread through the queue. Calls are recorded in
// device/evm_gateway.jsonl without their endpoints, which may carry an access key. Main thread.
class JsonRpcEvmGateway final : public EvmGateway {
public:
    JsonRpcEvmGateway(engine::MainThreadQueue& mainThread, EvmGatewaySettings settings);
    ~JsonRpcEvmGateway() override;

    void Call(ContractCall call, Answer answer) override;

    const CallRecord& Record() const { return _record; }

private:
    void Refuse(const ContractCall& call, std::string reason, Answer answer);

    engine::MainThreadQueue& _mainThread;
    const EvmGatewaySettings _settings;
    std::uint64_t _nextId = 1;
    CallRecord _record{"evm_gateway"};
    // Answers posted to the queue run only while this lives.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Last: no reply completes once the rest starts to go.
    std::unique_ptr<engine::HttpClient> _http;
};

}  // namespace device
