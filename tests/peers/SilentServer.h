#pragma once

namespace peers {

// A TCP port on 127.0.0.1 that the kernel connects but nobody ever serves: the TLS handshake
// never starts, so clients sit in their connection phase until their own time-out.
class SilentServer final {
public:
    // Refusing: the port is held but not listened on, so every connection is refused. A port
    // merely closed again could be taken meanwhile by a server of a test running alongside.
    enum class Mode { Silent, Refusing };

    explicit SilentServer(Mode mode = Mode::Silent);
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int Port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace peers
