#pragma once

#include <string>

#include "Hadrel.h"
#include "engine/prefs/Preferences.h"
#include "peers/PlatformPeers.h"
#include "platform_clients/testing/ThriftPeer.h"

namespace norvo::testing {

// The publisher backend on a loopback Thrift peer over TLS, answering as the local peer server
// does (every login succeeds, every batch is taken), for runs of the whole framework: with the
// player's acceptance of the consent pop-up stored, its start-up graph can finish.
class PublisherPeer final {
public:
    PublisherPeer() { peers::ScriptPublisherService(_peer.Endpoint()); }

    // The settings-file member that points the run's publisher client at this peer.
    std::string SettingsMember() const {
        const auto settings = _peer.ClientSettings();
        return R"("PlatformClients": {"hadrelDomain": ")" + settings.domain + R"(", "caFile": ")" +
               settings.caFile + R"("})";
    }
    peers::ThriftEndpoint& Endpoint() { return _peer.Endpoint(); }

    // Logins answered without the server's time, so the framework's clock stays the device's.
    void KeepTheDeviceClock() {
        namespace wire = HadrelClient::wire;
        _peer.Endpoint().On<wire::Hadrel_login_args, wire::Hadrel_login_result>(
            "login", [](const wire::Hadrel_login_args&) {
                wire::Hadrel_login_result result;
                result.success.__set_sessionID("peer-session");
                result.success.__set_norvoUserID("peer-player");
                result.success.__set_batchSize(10);
                result.__isset.success = true;
                return result;
            });
    }

    // What the consent pop-up's yes leaves in the store.
    static void StoreAcceptance(engine::Preferences& store) {
        store.SetString("norvo_platform_UserConsentData", R"({"_ATTPermittedForNorvo":true})");
    }

private:
    platform_clients::testing::ThriftPeer _peer;
};

}  // namespace norvo::testing
