#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/peers/ScriptedReply.h"
#include "tests/peers/TestCertificates.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace peers {

// An HTTPS server on 127.0.0.1 at a free port, answering each path as the test scripts it and
// recording every request. Unscripted paths answer 404. Stops when destroyed.
class HttpsServer final {
public:
    using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

    explicit HttpsServer(const ServerIdentity& identity = TestCertificates::Get().Server());
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    int Port() const { return _port; }
    // "https://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;

    // Every later request to the path (any method) gets this reply.
    void Script(const std::string& path, ScriptedReply reply);
    // Every later request to the path is answered by the handler (on a server thread).
    void Handle(const std::string& path, Handler handler);
    // Later requests to the path answer 404; returns once no handler call is running, so what
    // the handler refers to may go.
    void Unhandle(const std::string& path);

    std::vector<RecordedRequest> Requests() const;
    // Blocks until at least count requests arrived, or the time-out passed.
    bool WaitForRequests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    // Waits for the duration (forever when null); returns false once the server is stopping.
    bool Wait(const std::chrono::milliseconds* duration);

    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _listenEnded = false;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _stopping = false;
    std::map<std::string, Handler> _handlers;
    int _handlerCalls = 0;
    std::vector<RecordedRequest> _requests;
};

}  // namespace peers
