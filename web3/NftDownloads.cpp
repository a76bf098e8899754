/*
 * Sends documents and pictures down one path, Get, with the time-out and size cap of their kind,
 * and turns a failed response into a readable reason.
 */
#include "web3/NftDownloads.h"

#include <utility>

#include "engine/net/HttpClient.h"

namespace omnara {
namespace {

std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000.0));
}

// A cap of zero or less becomes 1 byte; cast directly, -1 would turn into a huge size and lift the
// limit.
std::size_t Bytes(int bytes) {
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 1;
}

engine::HttpClientSettings ClientSettings(const OmnaraDownloadSettings& settings) {
    engine::HttpClientSettings client;
    client.caFile = settings.caFile;
    return client;
}

}  // namespace

// The client's settings are read from _settings because the parameter has been moved from by then;
// this relies on _settings being declared before _client.
NftDownloads::NftDownloads(engine::MainThreadQueue& mainThread, OmnaraDownloadSettings settings)
    : _settings(std::move(settings)),
      _client(std::make_unique<engine::HttpClient>(mainThread, ClientSettings(_settings))) {}

// Defined here because unique_ptr needs the full HttpClient type to delete it, and the header only
// declares it.
NftDownloads::~NftDownloads() = default;

void NftDownloads::GetDocument(const std::string& url, Answer answer) {
    Get(url, Milliseconds(_settings.documentTimeoutSeconds), Bytes(_settings.maxDocumentBytes),
        std::move(answer));
}

void NftDownloads::GetPicture(const std::string& url, Answer answer) {
    Get(url, Milliseconds(_settings.pictureTimeoutSeconds), Bytes(_settings.maxPictureBytes),
        std::move(answer));
}

void NftDownloads::Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes,
                       Answer answer) {
    engine::HttpRequest request;
    request.url = url;
    request.totalTimeout = timeout;
    request.maxResponseBytes = maxBytes;
    _client->Send(std::move(request), std::move(answer));
}

std::string NftDownloads::ErrorText(const engine::HttpResponse& response) {
    // The client's own error outranks the status; without one, a 404 reply gives "HTTP/1.1 404".
    if (response.error != engine::HttpError::None) {
        return std::string(engine::ToString(response.error)) +
               (response.errorMessage.empty() ? "" : ": " + response.errorMessage);
    }
    if (!response.Succeeded()) {
        return "HTTP/1.1 " + std::to_string(response.status);
    }
    return "";
}

}  // namespace omnara
