#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

namespace peers {

class BridgeRelayPeer;

// The wallet bridge's part of the local peer server: the "OmnaraWallet" record's bridge address
// and the "WalletApp" record's CA, both trusting the test CA.
void AddBridgeSettings(engine::JsonValue& settings, const BridgeRelayPeer& bridge, const std::string& caFile);
// One line per connection and frame since the previous call, naming the frame's kind and size only.
void AppendBridgeActivity(const BridgeRelayPeer& bridge, std::size_t& connectionsSeen,
                          std::size_t& framesSeen, std::vector<std::string>& lines);

}  // namespace peers
