#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <functional>
#include <thread>

#include "tests/peers/TestCertificates.h"

namespace peers {

// The I/O side of a TLS test server on 127.0.0.1 at a free port: the TLS context holding the
// server's identity, an acceptor that hands each connection to the server on the I/O thread,
// and that thread.
class TlsListener final {
public:
    using AcceptHandler = std::function<void(boost::asio::ip::tcp::socket)>;

    explicit TlsListener(const ServerIdentity& identity);
    ~TlsListener();
    TlsListener(const TlsListener&) = delete;
    TlsListener& operator=(const TlsListener&) = delete;

    int Port() const { return _port; }
    boost::asio::io_context& Context() { return _context; }
    boost::asio::ssl::context& Tls() { return _tls; }

    // Accepts connections from now on and starts the I/O thread.
    void Start(AcceptHandler onAccept);
    // Closes the acceptor, runs closeSessions on the I/O thread, then ends the thread. Once.
    void Stop(const std::function<void()>& closeSessions);

private:
    void Accept();

    boost::asio::io_context _context;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> _work{
        boost::asio::make_work_guard(_context)};
    boost::asio::ssl::context _tls{boost::asio::ssl::context::tls_server};
    boost::asio::ip::tcp::acceptor _acceptor{_context};
    AcceptHandler _onAccept;
    int _port = 0;
    std::thread _thread;
};

}  // namespace peers
