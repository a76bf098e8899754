#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "tests/peers/TestCertificates.h"

namespace peers {

// A TLS server on 127.0.0.1 at a free port that answers every request with the same raw bytes,
// HTTP or not, then closes the connection (or keeps it open without a word, when asked), for
// replies no well-behaved server library would send. Stops when destroyed.
class RawTlsServer final {
public:
    RawTlsServer(std::string reply, bool holdAfterReply = false,
                 const ServerIdentity& identity = TestCertificates::Get().Server());
    ~RawTlsServer();
    RawTlsServer(const RawTlsServer&) = delete;
    RawTlsServer& operator=(const RawTlsServer&) = delete;

    int Port() const { return _port; }
    // "https://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;

    class Session;

private:
    struct Io;

    std::unique_ptr<Io> _io;
    std::string _reply;
    bool _hold;
    int _port = 0;
};

}  // namespace peers
