/*
 * Runs one WebSocket connection as a chain of asynchronous steps on the I/O context: resolve,
 * connect, TLS if secure, upgrade, then a read loop beside a write queue. Public calls only post
 * work to that context, so the fields need no lock as long as a single thread runs it. Pending
 * operations hold a shared_ptr to the connection, which keeps it alive until the last one
 * completes. A connection ends through Finish, Fail or Abort, and the finished flag they set stops
 * further events.
 */
#include "engine/net/WebSocketConnection.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>
#include <type_traits>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// A close frame holds at most 123 bytes of reason. The cut falls between characters: the peer
// fails a connection whose close reason is not valid UTF-8.
beast::string_view CloseReason(const std::string& reason) {
    // With 124 bytes of two-byte characters, end starts at 123, on a continuation byte (10xxxxxx),
    // and moves to 122, where a character begins. A reason of 123 bytes or fewer is left whole.
    // The result is a view into the argument, so it must be copied while that string lives.
    std::size_t end = std::min<std::size_t>(reason.size(), 123);
    while (end < reason.size() && end > 0 && (static_cast<unsigned char>(reason[end]) & 0xC0) == 0x80) {
        --end;
    }
    return beast::string_view(reason).substr(0, end);
}

// Tls selects the layer under the WebSocket stream; the steps that only TLS needs are compiled in
// with if constexpr.
template <bool Tls>
class Connection final : public WebSocketConnection, public std::enable_shared_from_this<Connection<Tls>> {
    using Next = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    Connection(asio::io_context& io, asio::ssl::context* tls, WebSocketUrl url,
               const WebSocketSettings& settings, Events events)
        : _io(io), _resolver(io), _url(std::move(url)), _settings(settings), _events(std::move(events)) {
        if constexpr (Tls) {
            _ws.emplace(io, *tls);
        } else {
            _ws.emplace(io);
        }
    }

    // Separate from the constructor because shared_from_this works only once make_shared has taken
    // ownership.
    void Begin() {
        auto self = this->shared_from_this();
        asio::post(_io, [self] {
            self->_resolver.async_resolve(self->_url.host, self->_url.port,
                                          [self](ErrorCode error, tcp::resolver::results_type results) {
                                              self->OnResolved(error, results);
                                          });
        });
    }

    void Send(WebSocketMessage message) override {
        asio::post(_io, [self = this->shared_from_this(), message = std::move(message)]() mutable {
            self->_outgoing.push_back(std::move(message));
            self->Flush();
        });
    }

    void Close(std::uint16_t code, std::string reason) override {
        asio::post(_io, [self = this->shared_from_this(), code, reason = std::move(reason)] {
            self->_closeRequest =
                websocket::close_reason(static_cast<websocket::close_code>(code), CloseReason(reason));
            self->Flush();
        });
    }

    void Abort() override {
        asio::post(_io, [self = this->shared_from_this()] {
            // Set first, so the operations that the next lines cancel end silently: an aborted
            // connection reports neither an error nor a close.
            self->_finished = true;
            self->_resolver.cancel();
            ErrorCode ignored;
            beast::get_lowest_layer(*self->_ws).socket().close(ignored);
        });
    }

private:
    void OnResolved(ErrorCode error, const tcp::resolver::results_type& results) {
        if (Stopped(error, "cannot resolve " + _url.host)) {
            return;
        }
        // One limit for the whole connect, across all resolved addresses. The TLS and WebSocket
        // handshakes each start a new one, so with 500 ms the three stages together may take 1.5
        // s.
        beast::get_lowest_layer(*_ws).expires_after(_settings.handshakeTimeout);
        beast::get_lowest_layer(*_ws).async_connect(
            results,
            [self = this->shared_from_this()](ErrorCode e, const tcp::endpoint&) { self->OnConnected(e); });
    }

    void OnConnected(ErrorCode error) {
        if (Stopped(error, "cannot connect")) {
            return;
        }
        if constexpr (Tls) {
            // Has to come before the handshake, during which the certificate is compared with the
            // name set here.
            if (!VerifyHostName()) {
                Fail({.message = "cannot set up the host name check"});
                return;
            }
            beast::get_lowest_layer(*_ws).expires_after(_settings.handshakeTimeout);
            _ws->next_layer().async_handshake(asio::ssl::stream_base::client,
                                              [self = this->shared_from_this()](ErrorCode e) {
                                                  if (!self->Stopped(e, "TLS handshake failed")) {
                                                      self->Upgrade();
                                                  }
                                              });
        } else {
            Upgrade();
        }
    }

    // The certificate must name the host we dialled: its IP address, or its DNS name (which is
    // also sent as SNI).
    bool VerifyHostName() {
        SSL* ssl = _ws->next_layer().native_handle();
        ErrorCode notAnAddress;
        asio::ip::make_address(_url.host, notAnAddress);
        if (!notAnAddress) {
            return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), _url.host.c_str()) == 1;
        }
        // SSL_set_tlsext_host_name without its macro's casts.
        return SSL_ctrl(ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                        const_cast<char*>(_url.host.c_str())) == 1 &&
               SSL_set1_host(ssl, _url.host.c_str()) == 1;
    }

    void Upgrade() {
        // The WebSocket stream has timers of its own; the deadline left from the previous stage
        // would otherwise cut off reads and writes after the upgrade.
        beast::get_lowest_layer(*_ws).expires_never();
        websocket::stream_base::timeout timeout{};
        // Beast applies this limit to the closing handshake too, so a server that never answers
        // our close cannot hold the connection open.
        timeout.handshake_timeout = _settings.handshakeTimeout;
        // A quiet connection may stay open indefinitely.
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
        _ws->set_option(timeout);
        // A larger message makes the read fail, which ends the connection with an error and 1006.
        _ws->read_message_max(_settings.maxMessageBytes);
        // Capturing a plain this is enough, as the stream that holds the callback is a member.
        _ws->control_callback([this](websocket::frame_type kind, beast::string_view) {
            _closeReceived |= kind == websocket::frame_type::close;
        });
        _ws->async_handshake(_response, _url.HostHeader(), _url.target,
                             [self = this->shared_from_this()](ErrorCode e) { self->OnUpgraded(e); });
    }

    void OnUpgraded(ErrorCode error) {
        if (_finished) {
            return;
        }
        if (error) {
            // Built here and not by Stopped because a refusal carries more than a message: a 403
            // reply with the body "no entry" passes on its status, reason and body.
            WebSocketError failure{.message = "WebSocket handshake failed: " + error.message()};
            if (_response.result_int() != 0) {
                failure.httpStatus = static_cast<int>(_response.result_int());
                failure.httpReason = std::string(_response.reason());
                failure.httpBody = _response.body();
            }
            Fail(std::move(failure));
            return;
        }
        // Flush does nothing until this is set, so a Send or Close posted earlier waits for the
        // call below. The opened event goes out before the first read starts, so no message can
        // overtake it.
        _open = true;
        _events.opened();
        Read();
        Flush();
    }

    void Read() {
        _ws->async_read(_buffer,
                        [self = this->shared_from_this()](ErrorCode e, std::size_t) { self->OnRead(e); });
    }

    void OnRead(ErrorCode error) {
        if (_finished) {
            return;
        }
        // Tested before the general error case, which would report an orderly close as a failure
        // with 1006.
        if (error == websocket::error::closed || HungUpAfterTheClose(error)) {
            Finish();
            return;
        }
        // Our own close has aborted this read; its completion handler reports the end.
        if (error == asio::error::operation_aborted && _closeSent) {
            return;
        }
        if (error) {
            Fail({.message = "read failed: " + error.message()});
            return;
        }
        WebSocketMessage message{.binary = !_ws->got_text(),
                                 .data = beast::buffers_to_string(_buffer.data())};
        // Without this the next message would be appended to the one just delivered.
        _buffer.consume(_buffer.size());
        _events.message(std::move(message));
        Read();
    }

    // Writes queued frames one at a time, then the close frame once nothing is left to write.
    void Flush() {
        // The stream allows one write at a time, and no message may follow the close frame. Each
        // completed write calls Flush again, so two queued messages and a close request go out in
        // that order.
        if (!_open || _writing || _finished || _closeSent) {
            return;
        }
        if (!_outgoing.empty()) {
            _writing = true;
            _ws->text(!_outgoing.front().binary);
            _ws->async_write(asio::buffer(_outgoing.front().data),
                             [self = this->shared_from_this()](ErrorCode e, std::size_t) {
                                 self->_writing = false;
                                 // Popped only now because the write reads straight from the front
                                 // element; adding to the back of a deque leaves that element in
                                 // place.
                                 self->_outgoing.pop_front();
                                 if (!self->Stopped(e, "write failed")) {
                                     self->Flush();
                                 }
                             });
            return;
        }
        if (_closeRequest) {
            _closeSent = true;
            // The close takes over reading until the server's close frame arrives; the read
            // pending until then ends as aborted.
            _ws->async_close(*_closeRequest, [self = this->shared_from_this()](ErrorCode e) {
                // The hang-up test must come first, since Stopped would report the same error as a
                // failure. After an Abort the first is false and the second true, so nothing is
                // reported.
                if (self->HungUpAfterTheClose(e) || !self->Stopped(e, "close failed")) {
                    self->Finish();
                }
            });
        }
    }

    // Close frames went both ways (the stream answers the server's at once) and the server then
    // hung up without TLS's own close_notify, as many do: the close was orderly all the same.
    bool HungUpAfterTheClose(ErrorCode error) {
        // Plain TCP shows the hang-up as end of file, TLS as a truncated stream.
        const bool hungUp = error == asio::error::eof || (Tls && error == asio::ssl::error::stream_truncated);
        return hungUp && !_finished && CloseFrameReceived();
    }

    // A close frame read by our own close shows only in its reason (not when it was empty).
    bool CloseFrameReceived() { return _closeReceived || _ws->reason().code != websocket::close_code::none; }

    // True when the operation ended the connection (an error, or Abort).
    bool Stopped(ErrorCode error, const std::string& what) {
        // Checked before the error, so operations cancelled by Abort or Fail do not report a
        // second failure.
        if (_finished) {
            return true;
        }
        if (!error) {
            return false;
        }
        Fail({.message = what + ": " + error.message()});
        return true;
    }

    // The closing handshake is over: report the server's close frame.
    void Finish() {
        _finished = true;
        const websocket::close_reason& close = _ws->reason();
        // Passes on the server's code and reason, for example 4001 and "kicked".
        _events.closed(close.code, std::string(close.reason.data(), close.reason.size()));
    }

    void Fail(WebSocketError error) {
        // Set before the socket is closed, because closing it completes the remaining operations
        // with errors that must stay silent.
        _finished = true;
        // The error goes first and the close second; the client posts them in this order, and its
        // callbacks depend on it.
        _events.failed(std::move(error));
        _events.closed(WebSocketAbnormalClosure, "");
        ErrorCode ignored;
        beast::get_lowest_layer(*_ws).socket().close(ignored);
    }

    asio::io_context& _io;
    tcp::resolver _resolver;
    // Optional because the two kinds of stream take different constructor arguments; it is filled
    // in the constructor and stays filled.
    std::optional<websocket::stream<Next>> _ws;
    WebSocketUrl _url;
    WebSocketSettings _settings;
    Events _events;
    http::response<http::string_body> _response;
    beast::flat_buffer _buffer;
    std::deque<WebSocketMessage> _outgoing;
    // Kept until the queued messages have been written.
    std::optional<websocket::close_reason> _closeRequest;
    bool _open = false;
    bool _writing = false;
    bool _closeSent = false;
    bool _closeReceived = false;
    bool _finished = false;
};

}  // namespace

// tls must not be null for a secure URL and is not used for a plain one. The events are called on
// the thread that runs io, not on the caller's.
std::shared_ptr<WebSocketConnection> WebSocketConnection::Start(asio::io_context& io, asio::ssl::context* tls,
                                                                WebSocketUrl url,
                                                                const WebSocketSettings& settings,
                                                                Events events) {
    if (url.secure) {
        auto connection =
            std::make_shared<Connection<true>>(io, tls, std::move(url), settings, std::move(events));
        connection->Begin();
        return connection;
    }
    auto connection =
        std::make_shared<Connection<false>>(io, nullptr, std::move(url), settings, std::move(events));
    connection->Begin();
    return connection;
}

}  // namespace engine
