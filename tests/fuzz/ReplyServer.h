#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct ssl_ctx_st;

namespace fuzz {

// An HTTPS server on 127.0.0.1 with the test certificate, answering every request with the one
// reply it was last given. It keeps no record of what it served, so a long fuzz run stays small,
// keeps each connection open for the next request, as a backend does, and writes a reply in one
// piece, so a fuzz run is not paced by timers of its own.
class ReplyServer final {
public:
    struct Reply {
        int status = 200;
        std::string contentType = "application/json";
        std::vector<std::pair<std::string, std::string>> headers;
        // Header lines sent byte for byte after the named ones, each with its own line end.
        std::string rawHeaders;
        std::string body;
    };

    ReplyServer();
    ~ReplyServer();
    ReplyServer(const ReplyServer&) = delete;
    ReplyServer& operator=(const ReplyServer&) = delete;

    // "127.0.0.1:<port>"
    std::string Host() const;
    // The PEM file a client trusts to accept this server.
    std::string CaFile() const;

    void Set(Reply reply);

private:
    // One per connection; those that ended are joined at the next accept, so that a run whose
    // clients come and go (one per input) does not keep a thread for each.
    struct Session {
        std::thread thread;
        int socket = -1;
        bool ended = false;
    };

    void Accept();
    void Serve(Session& session);
    std::string Answer();

    ssl_ctx_st* _tls = nullptr;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::thread _acceptor;
    std::mutex _mutex;
    std::list<Session> _sessions;
    Reply _reply;
};

}  // namespace fuzz
