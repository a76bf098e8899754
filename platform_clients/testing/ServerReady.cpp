/*
 * Sends one HTTPS request to the server and blocks until its callback has run.
 */
#include "platform_clients/testing/ServerReady.h"

#include <future>

#include "engine/net/HttpClient.h"

namespace platform_clients::testing {

void WaitUntilServing(const peers::HttpsServer& server) {
    engine::HttpClientSettings settings;
    settings.caFile = peers::TestCertificates::Get().CaFile().string();
    engine::HttpClient http(engine::HttpClient::OnWorkerThread(), settings);
    std::promise<void> answered;
    engine::HttpRequest request;
    request.url = server.Url("/ready");
    // The response is not examined, so an error status ends the wait too. Waiting also keeps the
    // captured promise alive for the callback.
    http.Send(request, [&answered](engine::HttpResponse) { answered.set_value(); });
    answered.get_future().wait();
}

}  // namespace platform_clients::testing
