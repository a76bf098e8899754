/*
 * Fills in the settings records of the wallet bridge and turns the traffic it has recorded into
 * printable lines. The two counters belong to the caller and move forward here, so passing the
 * same pair again reports just what is new.
 */
#include "peers/BridgeRelayEntries.h"

#include "tests/peers/BridgeRelayPeer.h"

namespace peers {

void AddBridgeSettings(engine::JsonValue& settings, const BridgeRelayPeer& bridge,
                       const std::string& caFile) {
    settings["OmnaraWallet"] = {{"bridgeUrl", bridge.Url()}, {"caFile", caFile}};
    settings["WalletApp"] = {{"caFile", caFile}};
}

void AppendBridgeActivity(const BridgeRelayPeer& bridge, std::size_t& connectionsSeen,
                          std::size_t& framesSeen, std::vector<std::string>& lines) {
    // The total is read once before the loop, so a connection made meanwhile waits for the next
    // call.
    for (const auto connections = static_cast<std::size_t>(bridge.Connections());
         connectionsSeen < connections; ++connectionsSeen) {
        lines.push_back("wallet bridge: connection");
    }
    const auto frames = bridge.ReceivedFrames();
    for (; framesSeen < frames.size(); ++framesSeen) {
        const BridgeRelayPeer::Received& frame = frames[framesSeen];
        // Tested first, so an unreadable frame is reported without using its type.
        if (frame.unreadable) {
            lines.push_back("wallet bridge: a frame that is not a bridge frame");
        } else if (frame.type == "pub") {
            lines.push_back("wallet bridge: publication of " + std::to_string(frame.payloadBytes) + " bytes" +
                            (frame.held ? ", held for its topic" : ""));
        } else {
            lines.push_back("wallet bridge: " + frame.type);
        }
    }
}

}  // namespace peers
