/*
 * Makes an asynchronous HTTP client look like a blocking call. Exchange posts the body, sleeps
 * until the client's completion has stored a response, and returns the reply body if the request
 * succeeded. Any other outcome goes through Fail, which writes a console line and throws a
 * transport exception, so callers never get an error as a return value. The stop token ends a call
 * by cancelling the request, not by waking the sleeper directly.
 */
#include "platform_clients/core/HttpsRpcChannel.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include <thrift/transport/TTransportException.h>

#include "platform_clients/core/HttpStatusName.h"

namespace platform_clients {
namespace {

using apache::thrift::transport::TTransportException;

// Hands the HTTP client's completion to the waiting worker.
struct PendingReply {
    std::mutex mutex;
    std::condition_variable arrived;
    // Empty until the completion has run; the waiter tests this, so a reply that comes before the
    // wait starts is not lost.
    std::optional<engine::HttpResponse> response;
};

}  // namespace

HttpsRpcChannel::HttpsRpcChannel(HttpsRpcChannelSettings settings, PlatformConsole& console)
    : _settings(std::move(settings)), _console(console) {
    engine::HttpClientSettings httpSettings;
    httpSettings.caFile = _settings.caFile;
    httpSettings.maxResponseBytes = _settings.maxReplyBytes;
    httpSettings.userAgent = _settings.userAgent;
    // Exchange blocks the thread it is called on, so the completion has to run on another one or
    // the wait would never end.
    _http = std::make_unique<engine::HttpClient>(engine::HttpClient::OnWorkerThread(), httpSettings);
}

HttpsRpcChannel::~HttpsRpcChannel() = default;

std::string HttpsRpcChannel::Exchange(const std::string& body, std::stop_token stop) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = _settings.url;
    // The user agent and the reply cap come from the HTTP client's settings.
    request.headers = {{"Content-Type", "application/x-thrift"}, {"Accept", "application/x-thrift"}};
    request.body = body;
    request.totalTimeout = _settings.timeout;
    request.acceptEncoding = "deflate, gzip";

    // Shared with the completion, which may still be unlocking the mutex when Exchange has already
    // gone on and dropped its own reference.
    auto pending = std::make_shared<PendingReply>();
    const engine::HttpClient::RequestId id =
        _http->Send(std::move(request), [pending](engine::HttpResponse reply) {
            std::lock_guard lock(pending->mutex);
            pending->response = std::move(reply);
            pending->arrived.notify_all();
        });
    {
        // Runs Cancel at once if the token has already fired. It is set up before the lock is
        // taken because a completion run from inside Cancel needs that mutex. Going out of scope,
        // the lock is released first, then this waits for a Cancel still running on another
        // thread.
        std::stop_callback cancel(stop, [this, id] { _http->Cancel(id); });
        std::unique_lock lock(pending->mutex);
        // Has no stop check of its own: after a cancel it still waits for the completion to
        // deliver a response.
        pending->arrived.wait(lock, [&pending] { return pending->response.has_value(); });
    }
    engine::HttpResponse response = std::move(*pending->response);
    // A request can fail without any HTTP answer, or get an answer whose status is not a success;
    // both count as failures.
    if (response.error != engine::HttpError::None || !response.Succeeded()) {
        Fail(response);
    }
    return std::move(response.body);
}

// Each branch leaves in text what the exception will say, which can differ from the logged line. A
// 404 logs "[WX] Response status code does not indicate success: 404 (NotFound)." and throws the
// same sentence behind "Couldn't connect to server: ".
void HttpsRpcChannel::Fail(const engine::HttpResponse& response) const {
    std::string text;
    switch (response.error) {
        case engine::HttpError::None:
            ReportFailedStatus(response);
            text = "Response status code does not indicate success: " + std::to_string(response.status) +
                   " (" + HttpStatusName(response.status) + ").";
            _console.WriteLine("[WX] " + text);
            // Only the exception says what kind of failure it was; the log line is the error alone.
            text = "Couldn't connect to server: " + text;
            break;
        case engine::HttpError::ConnectFailed:
        case engine::HttpError::Tls:
        case engine::HttpError::InvalidRequest:
            text = std::string(engine::ToString(response.error)) + ": " + response.errorMessage;
            _console.WriteLine("[WX] " + text);
            text = "Couldn't connect to server: " + text;
            break;
        case engine::HttpError::BadResponse:
            text = std::string(engine::ToString(response.error)) + ": " + response.errorMessage;
            _console.WriteLine("[IOX] " + text);
            break;
        default:
            text = std::string(engine::ToString(response.error)) + ": " + response.errorMessage;
            _console.WriteLine("[EX] " + text);
            break;
    }
    throw TTransportException(TTransportException::UNKNOWN, text);
}

void HttpsRpcChannel::ReportFailedStatus(const engine::HttpResponse& response) const {
    if (!_settings.debugReport) {
        return;
    }
    std::string report =
        "A response didn't return with 200.\nRequest: POST\nStatus Code: " + HttpStatusName(response.status);
    bool anyB3 = false;
    for (const auto& [name, value] : response.headers) {
        // Header names are case-insensitive in HTTP, so "b3" counts as well; each matching header
        // adds its own line.
        if (name.size() == 2 && (name[0] == 'B' || name[0] == 'b') && name[1] == '3') {
            report += "\nB3: " + value;
            anyB3 = true;
        }
    }
    if (!anyB3) {
        report += "\nResponse does not have a B3 header.";
    }
    _console.WriteLine(report);
}

}  // namespace platform_clients
