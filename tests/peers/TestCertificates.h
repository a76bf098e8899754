#pragma once

#include <filesystem>
#include <string>

#include "engine/testing/TempFolder.h"

namespace peers {

// A certificate and its private key, as PEM files and as PEM text.
struct ServerIdentity {
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
    std::string certPem;
    std::string keyPem;
};

// Certificates made fresh in each test process (never stored in the repository): a test CA,
// a server certificate it signs for 127.0.0.1 and localhost, one it signs for another host
// name, and one for 127.0.0.1 signed by a second CA that nobody trusts. The files live in a
// private temporary folder that is removed when the process ends.
class TestCertificates final {
public:
    static const TestCertificates& Get();

    // The PEM file a client trusts to accept Server().
    const std::filesystem::path& CaFile() const { return _caFile; }
    const ServerIdentity& Server() const { return _server; }
    const ServerIdentity& WrongHost() const { return _wrongHost; }
    const ServerIdentity& UnknownCa() const { return _unknownCa; }

    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

private:
    TestCertificates();

    engine::TempFolder _folder{"certs"};
    std::filesystem::path _caFile;
    ServerIdentity _server;
    ServerIdentity _wrongHost;
    ServerIdentity _unknownCa;
};

}  // namespace peers
