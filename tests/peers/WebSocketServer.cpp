#include "tests/peers/WebSocketServer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <thread>

namespace peers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

struct WebSocketServer::Io {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{asio::make_work_guard(context)};
    asio::ssl::context tls{asio::ssl::context::tls_server};
    tcp::acceptor acceptor{context};
    // The connected client, and upgrades left hanging; touched on the I/O thread only.
    std::shared_ptr<Session> current;
    std::vector<std::shared_ptr<Session>> stalled;
    std::thread thread;
};

class WebSocketServer::Session final : public std::enable_shared_from_this<Session> {
public:
    Session(WebSocketServer& server, tcp::socket socket)
        : _server(server), _ws(std::move(socket), server._io->tls) {}

    void Start() {
        _ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                         [self = shared_from_this()](ErrorCode error) {
                                             if (!error) {
                                                 self->ReadUpgrade();
                                             }
                                         });
    }

    void Send(WebSocketFrame frame) {
        _outgoing.push_back(std::move(frame));
        Flush();
    }

    void SendRaw(std::string bytes) {
        auto data = std::make_shared<std::string>(std::move(bytes));
        asio::async_write(_ws.next_layer(), asio::buffer(*data), [data](ErrorCode, std::size_t) {});
    }

    void Close(std::uint16_t code, std::string reason) {
        websocket::close_reason close;
        close.code = code;
        close.reason = reason;
        _ws.async_close(close, [](ErrorCode) {});
    }

    void Stop() { beast::get_lowest_layer(_ws).close(); }

private:
    void ReadUpgrade() {
        http::async_read(_ws.next_layer(), _buffer, _request,
                         [self = shared_from_this()](ErrorCode error, std::size_t) {
                             if (!error) {
                                 self->OnUpgradeRequest();
                             }
                         });
    }

    void OnUpgradeRequest() {
        std::optional<std::pair<int, std::string>> refusal;
        bool stall = false;
        {
            std::lock_guard lock(_server._mutex);
            _server._targets.push_back(std::string(_request.target()));
            refusal = _server._refusal;
            stall = _server._stall;
        }
        _server._changed.notify_all();
        if (stall) {
            _server._io->stalled.push_back(shared_from_this());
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
                [self = shared_from_this(), response](ErrorCode, std::size_t) { self->Stop(); });
            return;
        }
        _ws.read_message_max(64 * 1024 * 1024);
        _ws.async_accept(_request, [self = shared_from_this()](ErrorCode error) {
            if (!error) {
                self->_server._io->current = self;
                self->Read();
            }
        });
    }

    void Read() {
        _ws.async_read(_frame,
                       [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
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

    void Flush() {
        if (_writing || _outgoing.empty()) {
            return;
        }
        _writing = true;
        _ws.binary(_outgoing.front().binary);
        _ws.async_write(asio::buffer(_outgoing.front().data),
                        [self = shared_from_this()](ErrorCode error, std::size_t) {
                            self->_writing = false;
                            self->_outgoing.pop_front();
                            if (!error) {
                                self->Flush();
                            }
                        });
    }

    WebSocketServer& _server;
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> _ws;
    beast::flat_buffer _buffer;
    beast::flat_buffer _frame;
    http::request<http::string_body> _request;
    std::deque<WebSocketFrame> _outgoing;
    bool _writing = false;
};

WebSocketServer::WebSocketServer(const ServerIdentity& identity) : _io(std::make_unique<Io>()) {
    _io->tls.use_certificate_chain_file(identity.certFile.string());
    _io->tls.use_private_key_file(identity.keyFile.string(), asio::ssl::context::pem);
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    _io->acceptor.open(endpoint.protocol());
    _io->acceptor.bind(endpoint);
    _io->acceptor.listen();
    _port = _io->acceptor.local_endpoint().port();
    Accept();
    _io->thread = std::thread([this] { _io->context.run(); });
}

WebSocketServer::~WebSocketServer() {
    asio::post(_io->context, [this] {
        ErrorCode ignored;
        _io->acceptor.close(ignored);
        if (_io->current) {
            _io->current->Stop();
        }
        for (const auto& session : _io->stalled) {
            session->Stop();
        }
        _io->current.reset();
        _io->stalled.clear();
        // Handshakes still in progress are dropped with the context.
        _io->context.stop();
    });
    _io->thread.join();
}

std::string WebSocketServer::Url(const std::string& target) const {
    return "wss://127.0.0.1:" + std::to_string(_port) + target;
}

void WebSocketServer::Accept() {
    _io->acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
        if (error) {
            return;
        }
        std::make_shared<Session>(*this, std::move(socket))->Start();
        Accept();
    });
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

void WebSocketServer::Send(WebSocketFrame frame) {
    asio::post(_io->context, [this, frame = std::move(frame)]() mutable {
        if (_io->current) {
            _io->current->Send(std::move(frame));
        }
    });
}

void WebSocketServer::SendRaw(std::string bytes) {
    asio::post(_io->context, [this, bytes = std::move(bytes)]() mutable {
        if (_io->current) {
            _io->current->SendRaw(std::move(bytes));
        }
    });
}

void WebSocketServer::Close(std::uint16_t code, std::string reason) {
    asio::post(_io->context, [this, code, reason = std::move(reason)]() mutable {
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
