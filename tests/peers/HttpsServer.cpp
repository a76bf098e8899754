/*
 * Runs an httplib TLS server on its own thread and lets the test decide each answer by path while
 * it runs. A request reaches Serve on a pool thread, is recorded, and has its handler looked up
 * under _mutex; the handler then runs unlocked, and its reply is held back, cut short or sent
 * whole. The condition variable _changed announces new requests, finished handlers and the stop,
 * which is how waiting tests and held replies wake up.
 */
#include "tests/peers/HttpsServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace peers {
namespace {

// Splits at ';' and then at the first '=': "a=1; t=x=y; b" gives ("a", "1"), ("t", "x=y") and
// ("b", "").
std::vector<std::pair<std::string, std::string>> ParseCookies(const httplib::Headers& headers) {
    std::vector<std::pair<std::string, std::string>> cookies;
    const auto [first, last] = headers.equal_range("Cookie");
    for (auto header = first; header != last; ++header) {
        std::string_view rest(header->second);
        while (!rest.empty()) {
            const auto end = std::min(rest.find(';'), rest.size());
            std::string_view pair = rest.substr(0, end);
            // The last pair has no ';', so end + 1 would be one past the size; the minimum keeps
            // the removal in range.
            rest.remove_prefix(std::min(end + 1, rest.size()));
            while (!pair.empty() && pair.front() == ' ') {
                pair.remove_prefix(1);
            }
            const auto equals = pair.find('=');
            if (equals == std::string_view::npos) {
                cookies.emplace_back(std::string(pair), std::string());
            } else {
                cookies.emplace_back(std::string(pair.substr(0, equals)),
                                     std::string(pair.substr(equals + 1)));
            }
        }
    }
    return cookies;
}

}  // namespace

HttpsServer::HttpsServer(const ServerIdentity& identity)
    : _server(std::make_unique<httplib::SSLServer>(identity.certFile.c_str(), identity.keyFile.c_str())) {
    if (!_server->is_valid()) {
        throw std::runtime_error("HTTPS test server: certificate not accepted");
    }
    // Enough threads that requests held open by a test never starve the others.
    _server->new_task_queue = [] { return new httplib::ThreadPool(64); };
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    // Both patterns match every path, because the choice by path is made in Serve, where handlers
    // can change while the server runs.
    _server->Get(".*", serve);
    _server->Post(".*", serve);
    // Bound before the thread starts, so the port is known by the time Url can be called.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        throw std::runtime_error("HTTPS test server: no free port");
    }
    _thread = std::thread([this] {
        _server->listen_after_bind();
        _listenEnded = true;
    });
    // A stop that comes before the listen loop runs is ignored by the server, whose loop would
    // then never end: hand the server out only once it is listening.
    while (!_server->is_running() && !_listenEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (_listenEnded) {
        // The destructor does not run when a constructor throws, and destroying a joinable
        // std::thread ends the program.
        _thread.join();
        throw std::runtime_error("HTTPS test server: the listen loop ended at once");
    }
}

HttpsServer::~HttpsServer() {
    {
        // Setting the flag under the lock keeps a thread that has just checked it from missing the
        // wake-up. Held replies must be released before the join, since the listen loop ends only
        // after its pool threads do.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _server->stop();
    _thread.join();
}

std::string HttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

void HttpsServer::Script(const std::string& path, ScriptedReply reply) {
    Handle(path, [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void HttpsServer::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(_mutex);
    _handlers[path] = std::move(handler);
}

void HttpsServer::Unhandle(const std::string& path) {
    std::unique_lock lock(_mutex);
    _handlers.erase(path);
    // The count covers handlers of all paths, so this may wait for another path's call. Called
    // from inside a handler, it would wait for itself forever.
    _changed.wait(lock, [this] { return _handlerCalls == 0; });
}

std::vector<RecordedRequest> HttpsServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

// Counts every request since the server started, unscripted ones included. They are recorded
// before being answered, so the reply may still be on its way.
bool HttpsServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

bool HttpsServer::Wait(const std::chrono::milliseconds* duration) {
    std::unique_lock lock(_mutex);
    if (duration == nullptr) {
        _changed.wait(lock, [this] { return _stopping; });
    } else {
        _changed.wait_for(lock, *duration, [this] { return _stopping; });
    }
    return !_stopping;
}

void HttpsServer::Serve(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    // Taken from the raw target, because httplib's path no longer has the query.
    const auto question = request.target.find('?');
    if (question != std::string::npos) {
        recorded.query = request.target.substr(question + 1);
    }
    for (const auto& [name, value] : request.headers) {
        // httplib adds these itself; they were not sent by the client.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
            continue;
        }
        recorded.headers.emplace_back(name, value);
    }
    recorded.cookies = ParseCookies(request.headers);
    recorded.body = request.body;

    Handler handler;
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(recorded);
        const auto found = _handlers.find(request.path);
        if (found != _handlers.end()) {
            // Copied, so replacing the handler does not disturb this call. The count rises under
            // the same lock as the lookup, leaving no gap in which Unhandle could see zero.
            handler = found->second;
            ++_handlerCalls;
        }
    }
    _changed.notify_all();

    if (!handler) {
        response.status = 404;
        response.set_content("no script for " + request.path, "text/plain");
        return;
    }
    // Runs without the lock, so a handler may take its time or call Handle and Script.
    const ScriptedReply reply = handler(recorded);
    {
        std::lock_guard lock(_mutex);
        --_handlerCalls;
    }
    _changed.notify_all();
    if (reply.noAnswer) {
        Wait(nullptr);
        response.status = 503;
        return;
    }
    if (reply.delay.count() > 0 && !Wait(&reply.delay)) {
        response.status = 503;
        return;
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        // The headers are a multimap, so a repeated name such as Set-Cookie keeps all its values.
        response.headers.emplace(name, value);
    }
    if (reply.dropAfterBytes) {
        const std::size_t sent = std::min(*reply.dropAfterBytes, reply.body.size());
        // The full length is announced but only part is sent. With a body of 100 and a cut at 40,
        // the first call writes 40 bytes and the next, at offset 40, returns false, which breaks
        // off the transfer. The body is copied because the provider runs after Serve has returned.
        response.set_content_provider(
            reply.body.size(), reply.contentType,
            [body = reply.body, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset < sent) {
                    sink.write(body.data() + offset, sent - offset);
                    return true;
                }
                return false;
            });
        return;
    }
    response.set_content(reply.body, reply.contentType);
}

}  // namespace peers
