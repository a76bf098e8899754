#include "platform_clients/core/PlatformHttpTransport.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <thrift/transport/TTransportException.h>

namespace platform_clients {

using apache::thrift::transport::TTransportException;

PlatformHttpTransport::PlatformHttpTransport(std::shared_ptr<RpcChannel> channel)
    : _channel(std::move(channel)) {}

uint32_t PlatformHttpTransport::read(uint8_t* buffer, uint32_t length) {
    if (!_answered) {
        throw TTransportException(TTransportException::NOT_OPEN, "No request has been sent");
    }
    const std::size_t available = _input.size() - _inputPosition;
    const auto count = static_cast<uint32_t>(std::min<std::size_t>(available, length));
    std::memcpy(buffer, _input.data() + _inputPosition, count);
    _inputPosition += count;
    countConsumedMessageBytes(count);
    return count;
}

uint32_t PlatformHttpTransport::readAll(uint8_t* buffer, uint32_t length) {
    const uint32_t count = read(buffer, length);
    if (count < length) {
        throw TTransportException(TTransportException::END_OF_FILE, "The answer ended early");
    }
    return count;
}

void PlatformHttpTransport::write(const uint8_t* buffer, uint32_t length) {
    _output.append(reinterpret_cast<const char*>(buffer), length);
}

const uint8_t* PlatformHttpTransport::borrow(uint8_t* /*buffer*/, uint32_t* length) {
    if (_answered && _input.size() - _inputPosition >= *length) {
        *length = static_cast<uint32_t>(_input.size() - _inputPosition);
        return reinterpret_cast<const uint8_t*>(_input.data() + _inputPosition);
    }
    return nullptr;
}

void PlatformHttpTransport::consume(uint32_t length) {
    if (_input.size() - _inputPosition < length) {
        throw TTransportException(TTransportException::END_OF_FILE, "The answer ended early");
    }
    _inputPosition += length;
    countConsumedMessageBytes(length);
}

void PlatformHttpTransport::flush() {
    std::string body;
    body.swap(_output);
    std::string answer = _channel->Exchange(body, _stop);
    _input = std::move(answer);
    _inputPosition = 0;
    _answered = true;
    // Sizes announced inside the answer are checked against what actually arrived (a full reset
    // first: the known size may only shrink).
    resetConsumedMessageSize();
    resetConsumedMessageSize(static_cast<long>(_input.size()));
}

}  // namespace platform_clients
