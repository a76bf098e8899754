/*
 * Sets up the scripted answers of the local peers, writes the settings that lead the game to them,
 * and reports what has reached them. The constructor scripts the servers once all members exist,
 * and SettingsText then reads their addresses and ports. NewActivity goes through the peers'
 * recorded requests, calls and frames with one counter for each list, so every call reports from
 * where the last one stopped.
 */
#include "peers/LocalPeers.h"

#include "engine/json/Json.h"
#include "peers/BridgeRelayEntries.h"
#include "peers/ContractPeerEntries.h"
#include "peers/PlatformPeers.h"
#include "tests/peers/TestCertificates.h"

namespace peers {
namespace {

std::string HostAndPort(int port) {
    return "127.0.0.1:" + std::to_string(port);
}

// An empty name marks a body that could not be read as a call, which still gets its line.
std::string CallName(const ThriftCall& call) {
    return call.name.empty() ? "a body that is not a Thrift call" : call.name;
}

// Describes the items from index seen onwards and leaves seen at the list's size. This relies on
// the peer adding to the end of its record: an item put earlier would be missed. A list no longer
// than seen adds nothing.
template <class Item, class Describe>
void Append(const std::vector<Item>& items, std::size_t& seen, std::vector<std::string>& lines,
            Describe describe) {
    for (; seen < items.size(); ++seen) {
        lines.push_back(describe(items[seen]));
    }
}

}  // namespace

LocalPeers::LocalPeers(std::string requestHashPrefix, std::string chatKey, std::string chatIv)
    : _backend(std::move(requestHashPrefix)), _chat(std::move(chatKey), std::move(chatIv)) {
    ScriptPublisherService(_publisher);
    ScriptWeb3Service(_web3);
    _webSocket.EchoFrames(true);
    // Done in the body because _nftDocuments is declared after _contract: its address can be asked
    // for here, when both are built, but not while _contract is being initialised.
    _contract.NameDocumentsAt(_nftDocuments.BaseUrl());
    _nftDocuments.AddToken(7);
    _nftDocuments.AddToken(12);
    // Values of the A/B module's keys that differ from the shipped defaults, so a run shows them.
    _remoteConfigServer.Script(RemoteConfigPath, {.body = R"({"interstitialAdFrequency": 3,
        "secondsBeforeFirstInterstitial": 45, "useMLConfigs": false, "notificationActive": true,
        "mlAdToleratorTrue": "{\"interstitialAdFrequency\": 4}"})"});
}

// The addresses and ports come from this object's own servers, so the text is of use while this
// object lives and does not fit another instance.
std::string LocalPeers::SettingsText() const {
    const std::string caFile = TestCertificates::Get().CaFile().string();
    engine::JsonValue settings = engine::JsonValue::object();
    settings["GameBackend"] = {
        {"backendBaseAddress", _backend.Server().Url("")},
        {"countryLookupAddress", _backend.Server().Url(BackendPeer::CountryLookupPath)},
        {"caFile", caFile},
    };
    settings["Auth"] = {
        {"authAddress", _auth.Address()},
        {"caFile", caFile},
    };
    settings["RemoteConfig"] = {
        {"address", _remoteConfigServer.Url(RemoteConfigPath)},
        {"caFile", caFile},
    };
    settings["PlatformClients"] = {
        {"hadrelDomain", HostAndPort(_publisherServer.Port())},
        {"lanterixDomain", HostAndPort(_web3Server.Port())},
        {"caFile", caFile},
    };
    settings["GuildChat"] = {
        {"host", "127.0.0.1"},
        {"port", _chat.Port()},
        {"caFile", caFile},
    };
    AddContractSettings(settings, _contract, caFile);
    AddBridgeSettings(settings, _bridge, caFile);
    settings["OmnaraDownloads"] = {{"caFile", caFile}};
    return engine::Json::DumpIndented(settings) + "\n";
}

// A text the backend rejects returns before the sign-in service is touched, so the two do not come
// to disagree about the account.
bool LocalPeers::ScriptSocialAccount(std::string_view scripted) {
    if (!_backend.ScriptSocialAccount(scripted)) {
        return false;
    }
    // Read back from the backend because the password is not part of the scripted text.
    const auto social = _backend.ScriptedSocialAccount();
    _auth.AddAccount(social->userId, social->password);
    return true;
}

// Lines are grouped by peer in the order below, not by time across peers: a WebSocket frame that
// came before a backend request is still listed after it. The counters move on with each call, so
// the lines are handed out once.
std::vector<std::string> LocalPeers::NewActivity() {
    std::vector<std::string> lines;
    Append(_backend.Server().Requests(), _backendSeen, lines,
           [](const RecordedRequest& request) { return "backend: " + request.method + " " + request.path; });
    Append(_auth.Requests(), _authSeen, lines,
           [](const RecordedRequest& request) { return "auth: " + request.method + " " + request.path; });
    Append(_remoteConfigServer.Requests(), _remoteConfigSeen, lines, [](const RecordedRequest& request) {
        return "remote configuration: " + request.method + " " + request.path;
    });
    Append(_publisher.Calls(), _publisherSeen, lines,
           [](const ThriftCall& call) { return "publisher service: " + CallName(call); });
    Append(_web3.Calls(), _web3Seen, lines,
           [](const ThriftCall& call) { return "web3 service: " + CallName(call); });
    // A query may carry the player's values: only the path is printed.
    Append(_webSocket.UpgradeTargets(), _upgradesSeen, lines, [](const std::string& target) {
        // "/play?id=5" is printed as "/play". Without a question mark find gives npos, and substr
        // then keeps the whole target.
        return "WebSocket: connection to " + target.substr(0, target.find('?'));
    });
    Append(_webSocket.Frames(), _framesSeen, lines, [](const WebSocketFrame& frame) {
        return "WebSocket: " + std::string(frame.binary ? "binary" : "text") + " frame of " +
               std::to_string(frame.data.size()) + " bytes";
    });
    // Who connected and what they said stay out: the chat's values are the players'.
    Append(_chat.Connections(), _chatConnectionsSeen, lines, [](const ChatRoomPeer::Connection& connection) {
        return "guild chat: connection to " + connection.path;
    });
    Append(_chat.ReceivedFrames(), _chatFramesSeen, lines, [](const ChatRoomPeer::Received& frame) {
        return "guild chat: frame of " + std::to_string(frame.plainText.size()) + " deciphered bytes";
    });
    AppendContractActivity(_contract, _contractCallsSeen, lines);
    AppendBridgeActivity(_bridge, _bridgeConnectionsSeen, _bridgeFramesSeen, lines);
    Append(_nftDocuments.Requests(), _nftDocumentsSeen, lines, [](const RecordedRequest& request) {
        return "NFT documents: " + request.method + " " + request.path;
    });
    return lines;
}

}  // namespace peers
