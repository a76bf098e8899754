#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpResponse.h"
#include "web3/OmnaraDownloadSettings.h"

namespace engine {
class HttpClient;
class MainThreadQueue;
}  // namespace engine

namespace omnara {

// The NFT refresh's HTTP GETs of documents and pictures over the engine's client: http and
// https only, no redirect followed, each with its time-out and size cap. Answers arrive on the
// main thread through the queue; none arrives once this is destroyed.
class NftDownloads final {
public:
    using Answer = std::function<void(engine::HttpResponse)>;

    NftDownloads(engine::MainThreadQueue& mainThread, OmnaraDownloadSettings settings);
    ~NftDownloads();
    NftDownloads(const NftDownloads&) = delete;
    NftDownloads& operator=(const NftDownloads&) = delete;

    void GetDocument(const std::string& url, Answer answer);
    void GetPicture(const std::string& url, Answer answer);

    // The error text of a download that gave no usable answer, empty for a 2xx reply.
    static std::string ErrorText(const engine::HttpResponse& response);

private:
    void Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes, Answer answer);

    OmnaraDownloadSettings _settings;
    std::unique_ptr<engine::HttpClient> _client;
};

}  // namespace omnara
