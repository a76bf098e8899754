#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "peers/BackendPeer.h"
#include "tests/peers/AuthPeer.h"
#include "tests/peers/BridgeRelayPeer.h"
#include "tests/peers/ChatRoomPeer.h"
#include "tests/peers/ContractPeer.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/NftDocumentsPeer.h"
#include "tests/peers/ThriftEndpoint.h"
#include "tests/peers/WebSocketServer.h"

namespace peers {

// Every peer the game talks to, on loopback with the test certificates, answering as the tests
// script them: the game backend (with the country lookup and the guild operations), the
// anonymous sign-in, the remote-configuration document, the publisher and web3 services' Thrift
// endpoints, the guild chat's rooms, the NFT contract's JSON-RPC endpoints, the wallet bridge, a TLS
// WebSocket server that echoes every frame, and the NFTs' metadata documents and pictures that
// the contract's token URIs name. Each later backend adds its default answers here, so its flow
// shows in a run against these peers.
class LocalPeers final {
public:
    // The chat room deciphers with the key and IV the game's own settings asset names.
    LocalPeers(std::string requestHashPrefix, std::string chatKey, std::string chatIv);

    static constexpr const char* RemoteConfigPath = "/remoteConfig";

    // The settings file that points the game at these peers and makes it trust their CA: the
    // "GameBackend", "Auth", "RemoteConfig", "PlatformClients", "GuildChat", "OmnaraContract",
    // "EvmGateway", "OmnaraDownloads", "OmnaraWallet" and "WalletApp" records' members, as
    // a settings file overrides them. It holds no key: the chat's stays the asset's.
    std::string SettingsText() const;
    std::string WebSocketUrl() const { return _webSocket.Url("/"); }

    // One line for each request that arrived since the previous call, in arrival order per peer.
    std::vector<std::string> NewActivity();

    // "USERID:NICKNAME:TROPHIES": later social logins belong to that account, which the sign-in
    // service knows by the password the backend hands out with it.
    bool ScriptSocialAccount(std::string_view scripted);

    BackendPeer& Backend() { return _backend; }
    AuthPeer& Auth() { return _auth; }
    ThriftEndpoint& Publisher() { return _publisher; }
    ThriftEndpoint& Web3() { return _web3; }
    WebSocketServer& WebSocket() { return _webSocket; }
    ChatRoomPeer& Chat() { return _chat; }
    ContractPeer& Contract() { return _contract; }
    BridgeRelayPeer& Bridge() { return _bridge; }
    NftDocumentsPeer& NftDocuments() { return _nftDocuments; }

private:
    BackendPeer _backend;
    AuthPeer _auth;
    HttpsServer _remoteConfigServer;
    HttpsServer _publisherServer;
    ThriftEndpoint _publisher{_publisherServer};
    HttpsServer _web3Server;
    ThriftEndpoint _web3{_web3Server};
    WebSocketServer _webSocket;
    ChatRoomPeer _chat;
    ContractPeer _contract;
    BridgeRelayPeer _bridge;
    NftDocumentsPeer _nftDocuments;

    std::size_t _backendSeen = 0;
    std::size_t _authSeen = 0;
    std::size_t _remoteConfigSeen = 0;
    std::size_t _publisherSeen = 0;
    std::size_t _web3Seen = 0;
    std::size_t _upgradesSeen = 0;
    std::size_t _framesSeen = 0;
    std::size_t _chatConnectionsSeen = 0;
    std::size_t _chatFramesSeen = 0;
    std::size_t _contractCallsSeen = 0;
    std::size_t _bridgeConnectionsSeen = 0;
    std::size_t _bridgeFramesSeen = 0;
    std::size_t _nftDocumentsSeen = 0;
};

}  // namespace peers
