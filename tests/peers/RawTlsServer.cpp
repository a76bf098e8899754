#include "tests/peers/RawTlsServer.h"

#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <vector>

#include "tests/peers/TlsListener.h"

namespace peers {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

struct RawTlsServer::Io {
    explicit Io(const ServerIdentity& identity) : listener(identity) {}

    TlsListener listener;
    // Touched on the I/O thread only.
    std::vector<std::shared_ptr<Session>> held;
};

class RawTlsServer::Session final : public std::enable_shared_from_this<Session> {
public:
    Session(RawTlsServer& server, tcp::socket socket)
        : _server(server), _stream(std::move(socket), server._io->listener.Tls()) {}

    void Start() {
        _stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](ErrorCode error) {
            if (!error) {
                self->ReadRequest();
            }
        });
    }

    void Stop() {
        ErrorCode ignored;
        _stream.lowest_layer().close(ignored);
    }

private:
    void ReadRequest() {
        asio::async_read_until(_stream, _request, "\r\n\r\n",
                               [self = shared_from_this()](ErrorCode error, std::size_t) {
                                   if (!error) {
                                       self->Reply();
                                   }
                               });
    }

    void Reply() {
        asio::async_write(_stream, asio::buffer(_server._reply),
                          [self = shared_from_this()](ErrorCode, std::size_t) {
                              if (self->_server._hold) {
                                  self->_server._io->held.push_back(self);
                              } else {
                                  self->Stop();
                              }
                          });
    }

    RawTlsServer& _server;
    asio::ssl::stream<tcp::socket> _stream;
    asio::streambuf _request;
};

RawTlsServer::RawTlsServer(std::string reply, bool holdAfterReply, const ServerIdentity& identity)
    : _io(std::make_unique<Io>(identity)), _reply(std::move(reply)), _hold(holdAfterReply) {
    _port = _io->listener.Port();
    _io->listener.Start(
        [this](tcp::socket socket) { std::make_shared<Session>(*this, std::move(socket))->Start(); });
}

RawTlsServer::~RawTlsServer() {
    _io->listener.Stop([this] {
        for (const auto& session : _io->held) {
            session->Stop();
        }
        _io->held.clear();
    });
}

std::string RawTlsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

}  // namespace peers
