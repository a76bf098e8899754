#include "tests/peers/TlsListener.h"

#include <boost/asio/post.hpp>

namespace peers {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

TlsListener::TlsListener(const ServerIdentity& identity) {
    _tls.use_certificate_chain_file(identity.certFile.string());
    _tls.use_private_key_file(identity.keyFile.string(), asio::ssl::context::pem);
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    _acceptor.open(endpoint.protocol());
    _acceptor.bind(endpoint);
    _acceptor.listen();
    _port = _acceptor.local_endpoint().port();
}

TlsListener::~TlsListener() {
    Stop({});
}

void TlsListener::Start(AcceptHandler onAccept) {
    _onAccept = std::move(onAccept);
    Accept();
    _thread = std::thread([this] { _context.run(); });
}

void TlsListener::Stop(const std::function<void()>& closeSessions) {
    if (!_thread.joinable()) {
        return;
    }
    asio::post(_context, [this, &closeSessions] {
        boost::system::error_code ignored;
        _acceptor.close(ignored);
        if (closeSessions) {
            closeSessions();
        }
        // Handshakes still in progress are dropped with the context.
        _context.stop();
    });
    _thread.join();
}

void TlsListener::Accept() {
    _acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (error) {
            return;
        }
        _onAccept(std::move(socket));
        Accept();
    });
}

}  // namespace peers
