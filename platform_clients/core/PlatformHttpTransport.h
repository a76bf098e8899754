#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>

#include <thrift/transport/TVirtualTransport.h>

#include "platform_clients/core/RpcChannel.h"

namespace platform_clients {

// The byte transport under the binary protocol: writes collect the bytes of one call in memory,
// a flush sends them as one exchange on the channel and keeps the whole answer for the reads.
// Always open; opening sends nothing. Serves one call at a time.
class PlatformHttpTransport final
    : public apache::thrift::transport::TVirtualTransport<PlatformHttpTransport> {
public:
    explicit PlatformHttpTransport(std::shared_ptr<RpcChannel> channel);

    bool isOpen() const override { return true; }
    void open() override {}
    void close() override {}

    // Starts a call with an empty buffer; the call's flush ends early when the token fires.
    void BeginCall(std::stop_token stop) {
        _stop = std::move(stop);
        _output.clear();
    }

    uint32_t read(uint8_t* buffer, uint32_t length);
    uint32_t readAll(uint8_t* buffer, uint32_t length);
    void write(const uint8_t* buffer, uint32_t length);
    const uint8_t* borrow(uint8_t* buffer, uint32_t* length);
    void consume(uint32_t length);
    void flush() override;

private:
    std::shared_ptr<RpcChannel> _channel;
    std::stop_token _stop;
    std::string _output;
    std::string _input;
    std::size_t _inputPosition = 0;
    bool _answered = false;
};

}  // namespace platform_clients
