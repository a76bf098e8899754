/*
 * Answers HTTPS requests on a loopback port with whatever reply was set last. One thread accepts
 * connections and gives each its own thread, which collects bytes until a request is complete,
 * sends the answer and goes on with the same connection. The mutex guards both the reply and the
 * session list, so a reply set between two requests applies to the next answer built, even on an
 * open connection.
 */
#include "tests/fuzz/ReplyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "tests/peers/TestCertificates.h"

namespace fuzz {
namespace {

// The length a request's headers announce for its body.
std::size_t BodyLength(std::string_view head) {
    // The leading line end keeps the name from matching in the middle of another header's line.
    // The search text is lowercased to fit it.
    constexpr std::string_view name = "\r\ncontent-length:";
    std::string lower(head);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::size_t at = lower.find(name);
    // Reading skips blanks and stops at the first non-digit; a missing header counts as no body.
    return at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + name.size(), nullptr, 10);
}

}  // namespace

ReplyServer::ReplyServer() {
    const peers::ServerIdentity& identity = peers::TestCertificates::Get().Server();
    _tls = SSL_CTX_new(TLS_server_method());
    if (_tls == nullptr || SSL_CTX_use_certificate_chain_file(_tls, identity.certFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(_tls, identity.keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("reply server: certificate not accepted");
    }
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so the system picks a free one and getsockname reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 16) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("reply server: no free port");
    }
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { Accept(); });
}

ReplyServer::~ReplyServer() {
    // Set before the shutdown that wakes the acceptor, so its loop test sees the flag and ends.
    _stopping = true;
    ::shutdown(_listener, SHUT_RDWR);
    // Once the acceptor has ended, no session can be added, and the list can be walked below
    // without the lock.
    _acceptor.join();
    ::close(_listener);
    {
        // Serve closes its socket and sets ended under this same lock, so a descriptor number
        // already given back is never shut down here. The lock is released before the joins
        // because each session needs it to finish.
        std::lock_guard lock(_mutex);
        for (const Session& session : _sessions) {
            if (!session.ended) {
                ::shutdown(session.socket, SHUT_RDWR);
            }
        }
    }
    for (Session& session : _sessions) {
        session.thread.join();
    }
    SSL_CTX_free(_tls);
}

std::string ReplyServer::Host() const {
    return "127.0.0.1:" + std::to_string(_port);
}

std::string ReplyServer::CaFile() const {
    return peers::TestCertificates::Get().CaFile().string();
}

void ReplyServer::Set(Reply reply) {
    std::lock_guard lock(_mutex);
    _reply = std::move(reply);
}

void ReplyServer::Accept() {
    while (!_stopping) {
        const int socket = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            continue;
        }
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::lock_guard lock(_mutex);
        // Finished sessions are joined and dropped whenever a new connection comes, so the list
        // doesn't grow over a long run.
        for (auto it = _sessions.begin(); it != _sessions.end();) {
            if (it->ended) {
                it->thread.join();
                it = _sessions.erase(it);
            } else {
                ++it;
            }
        }
        Session& session = _sessions.emplace_back();
        session.socket = socket;
        // The thread keeps a reference to its list element, which must stay in place while others
        // are added or erased.
        session.thread = std::thread([this, &session] { Serve(session); });
    }
}

void ReplyServer::Serve(Session& session) {
    int socket = 0;
    {
        // Waits until Accept has finished filling in the session, since the thread starts while
        // that lock is held.
        std::lock_guard lock(_mutex);
        socket = session.socket;
    }
    SSL* tls = SSL_new(_tls);
    SSL_set_fd(tls, socket);
    std::string received;
    char buffer[16384];
    bool open = SSL_accept(tls) == 1;
    while (open && !_stopping) {
        const std::size_t headEnd = received.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            // The head's length, four bytes for the blank line, then the body. A head of 34 bytes
            // announcing 5 makes 43; with fewer received, reading goes on.
            const std::size_t total = headEnd + 4 + BodyLength(std::string_view(received).substr(0, headEnd));
            if (received.size() >= total) {
                received.erase(0, total);
                const std::string answer = Answer();
                open = SSL_write(tls, answer.data(), static_cast<int>(answer.size())) > 0;
                // Bytes left over may already hold the next request, so they are examined before
                // another read, which could block.
                continue;
            }
        }
        const int count = SSL_read(tls, buffer, sizeof buffer);
        open = count > 0;
        if (open) {
            received.append(buffer, static_cast<std::size_t>(count));
        }
    }
    SSL_free(tls);
    // SSL_free leaves a descriptor given by SSL_set_fd open, so it is closed here, in one step
    // with setting ended.
    std::lock_guard lock(_mutex);
    ::close(socket);
    session.ended = true;
}

std::string ReplyServer::Answer() {
    std::lock_guard lock(_mutex);
    // These two statuses carry no body in HTTP, so the answer stops after the headers and states
    // no length.
    const bool noBody = _reply.status == 204 || _reply.status == 304;
    std::string answer =
        "HTTP/1.1 " + std::to_string(_reply.status) + " Fuzz\r\nContent-Type: " + _reply.contentType + "\r\n";
    for (const auto& [name, value] : _reply.headers) {
        answer += name + ": " + value + "\r\n";
    }
    // Added as given: the caller must end each line with CR LF, or it would run into the length
    // header.
    answer += _reply.rawHeaders;
    if (noBody) {
        return answer + "\r\n";
    }
    return answer + "Content-Length: " + std::to_string(_reply.body.size()) + "\r\n\r\n" + _reply.body;
}

}  // namespace fuzz
