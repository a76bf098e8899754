#include "tests/peers/SilentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace peers {

SilentServer::SilentServer(Mode mode) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        (mode == Mode::Silent && listen(_socket, 64) != 0) ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("silent test server: cannot listen");
    }
    _port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    close(_socket);
}

}  // namespace peers
