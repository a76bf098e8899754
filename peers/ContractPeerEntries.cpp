/*
 * Writes the contract peer's settings records and reports its recorded calls, with the caller
 * keeping count of those already reported.
 */
#include "peers/ContractPeerEntries.h"

#include "tests/peers/ContractPeer.h"

namespace peers {

void AddContractSettings(engine::JsonValue& settings, const ContractPeer& contract,
                         const std::string& caFile) {
    settings["OmnaraContract"] = {
        {"NFT_TOKEN_ADDRESS", contract.ContractAddress()},
        {"RPCS", contract.EndpointUrls()},
    };
    settings["EvmGateway"] = {{"caFile", caFile}};
}

void AppendContractActivity(const ContractPeer& contract, std::size_t& seen,
                            std::vector<std::string>& lines) {
    const auto calls = contract.Calls();
    // With seen at 2 and five calls recorded, indexes 2 to 4 are reported and seen ends at 5.
    for (; seen < calls.size(); ++seen) {
        lines.push_back("contract: " + calls[seen].function + " on endpoint " +
                        std::to_string(calls[seen].endpoint));
    }
}

}  // namespace peers
