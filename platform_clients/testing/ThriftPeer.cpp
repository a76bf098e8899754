#include "platform_clients/testing/ThriftPeer.h"

#include <future>
#include <string>

#include "engine/net/HttpClient.h"

namespace platform_clients::testing {
namespace {

// Returns once the server answers a request: stopping a server that has not started serving
// yet can leave its thread serving forever.
void WaitUntilServing(const peers::HttpsServer& server) {
    engine::HttpClientSettings settings;
    settings.caFile = peers::TestCertificates::Get().CaFile().string();
    engine::HttpClient http(engine::HttpClient::OnWorkerThread(), settings);
    std::promise<void> answered;
    engine::HttpRequest request;
    request.url = server.Url("/ready");
    http.Send(request, [&answered](engine::HttpResponse) { answered.set_value(); });
    answered.get_future().wait();
}

}  // namespace

ThriftPeer::ThriftPeer()
    : _server(std::make_unique<peers::HttpsServer>()),
      _endpoint(std::make_unique<peers::ThriftEndpoint>(*_server)) {
    WaitUntilServing(*_server);
}

ThriftPeer::~ThriftPeer() {
    _server.reset();
}

PlatformClientSettings ThriftPeer::ClientSettings() const {
    return {.domain = "127.0.0.1:" + std::to_string(_server->Port()),
            .caFile = peers::TestCertificates::Get().CaFile().string()};
}

}  // namespace platform_clients::testing
