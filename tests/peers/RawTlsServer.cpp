#include "tests/peers/RawTlsServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <thread>
#include <vector>

namespace peers {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

struct RawTlsServer::Io {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{asio::make_work_guard(context)};
    asio::ssl::context tls{asio::ssl::context::tls_server};
    tcp::acceptor acceptor{context};
    std::vector<std::shared_ptr<Session>> held;
    std::thread thread;
};

class RawTlsServer::Session final : public std::enable_shared_from_this<Session> {
public:
    Session(RawTlsServer& server, tcp::socket socket)
        : _server(server), _stream(std::move(socket), server._io->tls) {}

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
    : _io(std::make_unique<Io>()), _reply(std::move(reply)), _hold(holdAfterReply) {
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

RawTlsServer::~RawTlsServer() {
    asio::post(_io->context, [this] {
        ErrorCode ignored;
        _io->acceptor.close(ignored);
        for (const auto& session : _io->held) {
            session->Stop();
        }
        _io->held.clear();
        _io->context.stop();
    });
    _io->thread.join();
}

std::string RawTlsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

void RawTlsServer::Accept() {
    _io->acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
        if (error) {
            return;
        }
        std::make_shared<Session>(*this, std::move(socket))->Start();
        Accept();
    });
}

}  // namespace peers
