#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

namespace peers {

class ContractPeer;

// The contract peer's part of the local peer server: the "OmnaraContract" record naming its
// contract and six endpoints, and the "EvmGateway" record trusting the test CA.
void AddContractSettings(engine::JsonValue& settings, const ContractPeer& contract,
                         const std::string& caFile);
// One line per eth_call since the previous call: the function and the endpoint it reached.
void AppendContractActivity(const ContractPeer& contract, std::size_t& seen, std::vector<std::string>& lines);

}  // namespace peers
