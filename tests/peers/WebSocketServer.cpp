#include "tests/peers/WebSocketServer.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "tests/peers/OutgoingFrames.h"
#include "tests/peers/TlsListener.h"

namespace peers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

struct WebSocketServer::Io {
    explicit Io(const ServerIdentity& identity) : listener(identity) {}

    TlsListener listener;
    // The connected client, and upgrades left hanging; touched on the I/O thread only.
    std::shared_ptr<Session> current;
    std::vector<std::shared_ptr<Session>> stalled;
};

// What the server does with its connected client, over TLS or plain TCP.
class WebSocketServer::Session {
public:
    virtual ~Session() = default;
    virtual void Send(WebSocketFrame frame) = 0;
    virtual void SendRaw(std::string bytes) = 0;
    virtual void Close(std::uint16_t code, std::string reason) = 0;
    virtual void Stop() = 0;
};

template <class Stream>
class WebSocketServer::SessionOver final : public Session,
                                           public std::enable_shared_from_this<SessionOver<Stream>> {
public:
    static constexpr bool OverTls = !std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>;

    SessionOver(WebSocketServer& server, Io& io, tcp::socket socket)
        : _server(server), _serverIo(io), _ws(MakeStream(io, std::move(socket))) {}

    void Start() {
        if constexpr (OverTls) {
            _ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                             [self = this->shared_from_this()](ErrorCode error) {
                                                 if (!error) {
                                                     self->ReadUpgrade();
                                                 }
                                             });
        } else {
            ReadUpgrade();
        }
    }

    // Frames, raw bytes and the close go out in the order the test asked for them, once the
    // upgrade is done.
    void Send(WebSocketFrame frame) override {
        _outgoing.Push(
            {.kind = Outgoing::Kind::Frame, .binary = frame.binary, .data = std::move(frame.data)});
    }

    void SendRaw(std::string bytes) override {
        _outgoing.Push({.kind = Outgoing::Kind::Raw, .data = std::move(bytes)});
    }

    void Close(std::uint16_t code, std::string reason) override {
        _outgoing.Push({.kind = Outgoing::Kind::Close, .data = std::move(reason), .code = code});
    }

    void Stop() override { beast::get_lowest_layer(_ws).close(); }

private:
    static Stream MakeStream(Io& io, tcp::socket socket) {
        if constexpr (OverTls) {
            return Stream(std::move(socket), io.listener.Tls());
        } else {
            return Stream(std::move(socket));
        }
    }

    void ReadUpgrade() {
        http::async_read(_ws.next_layer(), _buffer, _request,
                         [self = this->shared_from_this()](ErrorCode error, std::size_t) {
                             if (!error) {
                                 self->OnUpgradeRequest();
                             }
                         });
    }

    void OnUpgradeRequest() {
        std::optional<std::pair<int, std::string>> refusal;
        bool stall = false;
        bool hangUp = false;
        {
            std::lock_guard lock(_server._mutex);
            _server._targets.push_back(std::string(_request.target()));
            refusal = _server._refusal;
            stall = _server._stall;
            hangUp = _server._hangUp;
        }
        if (hangUp) {
            // The TLS shutdown then sends nothing; the socket is closed once the read ends.
            if constexpr (OverTls) {
                SSL_set_quiet_shutdown(_ws.next_layer().native_handle(), 1);
            }
            _hangUp = true;
        }
        _server._changed.notify_all();
        if (stall) {
            _serverIo.stalled.push_back(this->shared_from_this());
            return;
        }
        if (refusal) {
            auto response = std::make_shared<http::response<http::string_body>>(
                static_cast<http::status>(refusal->first), _request.version());
            response->set(http::field::content_type, "text/plain");
            response->body() = refusal->second;
            response->prepare_payload();
            http::async_write(
                _ws.next_layer(), *response,
                [self = this->shared_from_this(), response](ErrorCode, std::size_t) { self->Stop(); });
            return;
        }
        _ws.read_message_max(64 * 1024 * 1024);
        // Current from here on, so what the test sends right after the client opens is queued.
        _serverIo.current = this->shared_from_this();
        _ws.async_accept(_request, [self = this->shared_from_this()](ErrorCode error) {
            if (!error) {
                self->Read();
                self->_outgoing.Open(self);
            }
        });
    }

    void Read() {
        _ws.async_read(
            _frame, [self = this->shared_from_this()](ErrorCode error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        if (error && _hangUp) {
            HangUp();
        }
        if (error == websocket::error::closed) {
            {
                std::lock_guard lock(_server._mutex);
                _server._clientCloseCode = _ws.reason().code;
            }
            _server._changed.notify_all();
            return;
        }
        if (error) {
            return;
        }
        WebSocketFrame frame{.binary = !_ws.got_text(), .data = beast::buffers_to_string(_frame.data())};
        _frame.consume(_frame.size());
        bool echo = false;
        {
            std::lock_guard lock(_server._mutex);
            _server._frames.push_back(frame);
            echo = _server._echo;
        }
        _server._changed.notify_all();
        if (echo) {
            Send(std::move(frame));
        }
        Read();
    }

    // Ends the connection without TLS's close. Closing a socket with unread bytes in it (the
    // client's own TLS close) would send a reset, which can wipe the close frame before the client
    // reads it: the sending side ends first, and the socket closes once the client's side has.
    void HangUp() {
        auto& socket = beast::get_lowest_layer(_ws).socket();
        ErrorCode ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
        Drain();
    }

    void Drain() {
        auto bytes = std::make_shared<std::array<char, 512>>();
        beast::get_lowest_layer(_ws).socket().async_read_some(
            asio::buffer(*bytes), [self = this->shared_from_this(), bytes](ErrorCode error, std::size_t) {
                if (error) {
                    self->Stop();
                } else {
                    self->Drain();
                }
            });
    }

    using Outgoing = typename OutgoingFrames<Stream>::Item;

    WebSocketServer& _server;
    Io& _serverIo;
    Stream _ws;
    beast::flat_buffer _buffer;
    beast::flat_buffer _frame;
    http::request<http::string_body> _request;
    OutgoingFrames<Stream> _outgoing{_ws};
    bool _hangUp = false;
};

WebSocketServer::WebSocketServer(const ServerIdentity& identity) : WebSocketServer(Scheme::Wss, identity) {}

WebSocketServer::WebSocketServer(Scheme scheme, const ServerIdentity& identity)
    : _scheme(scheme), _io(std::make_unique<Io>(identity)) {
    _port = _io->listener.Port();
    _io->listener.Start([this](tcp::socket socket) {
        if (_scheme == Scheme::Wss) {
            using Tls = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
            std::make_shared<SessionOver<Tls>>(*this, *_io, std::move(socket))->Start();
        } else {
            using Plain = websocket::stream<beast::tcp_stream>;
            std::make_shared<SessionOver<Plain>>(*this, *_io, std::move(socket))->Start();
        }
    });
}

WebSocketServer::~WebSocketServer() {
    _io->listener.Stop([this] {
        if (_io->current) {
            _io->current->Stop();
        }
        for (const auto& session : _io->stalled) {
            session->Stop();
        }
        _io->current.reset();
        _io->stalled.clear();
    });
}

std::string WebSocketServer::Url(const std::string& target) const {
    return (_scheme == Scheme::Wss ? "wss://127.0.0.1:" : "ws://127.0.0.1:") + std::to_string(_port) + target;
}

void WebSocketServer::RefuseUpgrades(int status, std::string body) {
    std::lock_guard lock(_mutex);
    _refusal = std::make_pair(status, std::move(body));
}

void WebSocketServer::StallUpgrades() {
    std::lock_guard lock(_mutex);
    _stall = true;
}

void WebSocketServer::EchoFrames(bool echo) {
    std::lock_guard lock(_mutex);
    _echo = echo;
}

void WebSocketServer::HangUpWithoutTlsClose() {
    std::lock_guard lock(_mutex);
    _hangUp = true;
}

void WebSocketServer::Send(WebSocketFrame frame) {
    asio::post(_io->listener.Context(), [this, frame = std::move(frame)]() mutable {
        if (_io->current) {
            _io->current->Send(std::move(frame));
        }
    });
}

void WebSocketServer::SendRaw(std::string bytes) {
    asio::post(_io->listener.Context(), [this, bytes = std::move(bytes)]() mutable {
        if (_io->current) {
            _io->current->SendRaw(std::move(bytes));
        }
    });
}

void WebSocketServer::Close(std::uint16_t code, std::string reason) {
    asio::post(_io->listener.Context(), [this, code, reason = std::move(reason)]() mutable {
        if (_io->current) {
            _io->current->Close(code, std::move(reason));
        }
    });
}

std::vector<std::string> WebSocketServer::UpgradeTargets() const {
    std::lock_guard lock(_mutex);
    return _targets;
}

std::vector<WebSocketFrame> WebSocketServer::Frames() const {
    std::lock_guard lock(_mutex);
    return _frames;
}

std::optional<std::uint16_t> WebSocketServer::ClientCloseCode() const {
    std::lock_guard lock(_mutex);
    return _clientCloseCode;
}

template <class Predicate>
bool WebSocketServer::WaitUntil(std::chrono::milliseconds timeout, Predicate predicate) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, predicate);
}

bool WebSocketServer::WaitForUpgradeRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitUntil(timeout, [&] { return _targets.size() >= count; });
}

bool WebSocketServer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitUntil(timeout, [&] { return _frames.size() >= count; });
}

bool WebSocketServer::WaitForClientClose(std::chrono::milliseconds timeout) const {
    return WaitUntil(timeout, [&] { return _clientCloseCode.has_value(); });
}

}  // namespace peers
