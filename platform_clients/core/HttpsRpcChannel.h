#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "platform_clients/core/PlatformConsole.h"
#include "platform_clients/core/RpcChannel.h"

namespace platform_clients {

struct HttpsRpcChannelSettings {
    std::string url;
    // PEM file of trusted CAs; empty uses the system store. Certificates are always checked.
    std::string caFile;
    std::string userAgent = "Thrift netstd THttpClient";
    std::chrono::milliseconds timeout{30000};
    // Answers above this size fail the call.
    std::size_t maxReplyBytes = 4 * 1024 * 1024;
    // Reports answers whose status is not a success (with their "B3" headers) before failing.
    bool debugReport = false;
};

// One HTTPS POST per call with the Thrift content type, on the engine's HTTP client. Blocks the
// calling worker until the answer, a failure or the stop token ends the call.
class HttpsRpcChannel final : public RpcChannel {
public:
    HttpsRpcChannel(HttpsRpcChannelSettings settings, PlatformConsole& console);
    ~HttpsRpcChannel() override;

    std::string Exchange(const std::string& body, std::stop_token stop) override;

private:
    [[noreturn]] void Fail(const engine::HttpResponse& response) const;
    void ReportFailedStatus(const engine::HttpResponse& response) const;

    HttpsRpcChannelSettings _settings;
    PlatformConsole& _console;
    std::unique_ptr<engine::HttpClient> _http;
};

}  // namespace platform_clients
