#pragma once

#include <functional>
#include <string>

namespace device {

// One read-only call of a contract function, as the caller names it.
struct ContractCall {
    std::string chain;
    std::string network;
    // "0x" and 40 hexadecimal digits.
    std::string contractAddress;
    // The contract's ABI as JSON text; the function's entry gives its inputs and outputs.
    std::string abi;
    std::string functionName;
    // A JSON array of texts, one per input in order; the empty JSON string "" for no inputs.
    std::string arguments;
    // The JSON-RPC endpoint that carries this call.
    std::string rpcUrl;
};

// What a call came to. A call the gateway refuses (an unknown function, a malformed address or
// number) fails without reaching an endpoint; a call that reached one answers a text: the
// function's value, or a text that describes an error ("RPC Error: ...", "Error: ...",
// "Timeout").
struct ContractAnswer {
    bool refused = false;
    // The value or the error text; the reason when refused.
    std::string text;
};

// The EVM contract-read gateway: reads a contract function over an endpoint and answers its
// value as text (a decimal number, an address, the string itself, a JSON array, or a JSON object
// keyed by the output names). Answers come later, never inside the call, on the main thread,
// exactly once each (none once the gateway is gone).
class EvmGateway {
public:
    using Answer = std::function<void(ContractAnswer)>;

    virtual ~EvmGateway() = default;
    virtual void Call(ContractCall call, Answer answer) = 0;

    // The gateway of this run; null until the game's start-up makes one.
    static EvmGateway* Current();
    // Installs a gateway (nullptr removes it); returns the previous one.
    static EvmGateway* SetCurrent(EvmGateway* gateway);

protected:
    EvmGateway() = default;
    EvmGateway(const EvmGateway&) = default;
    EvmGateway& operator=(const EvmGateway&) = default;
};

}  // namespace device
