#include "engine/net/ThriftCodec.h"

#include <thrift/TConfiguration.h>
#include <thrift/protocol/TProtocolException.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

using apache::thrift::TConfiguration;
using apache::thrift::protocol::TProtocolException;

ThriftCodec::ThriftCodec(ThriftLimits limits) : _limits(limits) {}

std::shared_ptr<ThriftCodec::Buffer> ThriftCodec::NewWriteBuffer() const {
    auto buffer = std::make_shared<Buffer>(std::make_shared<TConfiguration>(_limits.maxMessageBytes));
    buffer->setMaxBufferSize(static_cast<std::uint32_t>(_limits.maxMessageBytes));
    return buffer;
}

std::shared_ptr<ThriftCodec::Buffer> ThriftCodec::NewReadBuffer(std::string_view bytes) const {
    if (bytes.size() > static_cast<std::size_t>(_limits.maxMessageBytes)) {
        throw TProtocolException(TProtocolException::SIZE_LIMIT, "message of " +
                                                                     std::to_string(bytes.size()) +
                                                                     " bytes is over the limit of " +
                                                                     std::to_string(_limits.maxMessageBytes));
    }
    auto config = std::make_shared<TConfiguration>(_limits.maxMessageBytes);
    // A copy of no bytes would leave the buffer without memory and hand memcpy a null target:
    // an empty message gets a buffer that only looks at nothing.
    static std::uint8_t nothing = 0;
    auto buffer = bytes.empty()
                      ? std::make_shared<Buffer>(&nothing, 0, Buffer::OBSERVE, std::move(config))
                      : std::make_shared<Buffer>(
                            reinterpret_cast<std::uint8_t*>(const_cast<char*>(bytes.data())),
                            static_cast<std::uint32_t>(bytes.size()), Buffer::COPY, std::move(config));
    // Containers are checked against what is left of the message, so tell it the real size.
    buffer->updateKnownMessageSize(static_cast<long>(bytes.size()));
    return buffer;
}

std::shared_ptr<ThriftCodec::Protocol> ThriftCodec::NewProtocol(const std::shared_ptr<Buffer>& buffer) const {
    // The binary protocol does not check a string's length against the bytes at hand before
    // allocating it, so cap strings at what the buffer holds (or may hold, when writing).
    const std::uint32_t available = buffer->available_read();
    const auto stringLimit = static_cast<std::int32_t>(
        available > 0
            ? std::min<std::uint32_t>(available, static_cast<std::uint32_t>(_limits.maxMessageBytes))
            : static_cast<std::uint32_t>(_limits.maxMessageBytes));
    return std::make_shared<Protocol>(buffer, stringLimit, _limits.maxContainerElements,
                                      /*strict_read=*/false, /*strict_write=*/true);
}

std::string ThriftCodec::Contents(Buffer& buffer) {
    std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    buffer.getBuffer(&data, &size);
    return std::string(reinterpret_cast<const char*>(data), size);
}

void ThriftCodec::ReportReadFailure(std::string_view what, std::string_view reason, std::string* error) {
    std::string text = "Thrift: cannot decode " + std::string(what) + ": " + std::string(reason);
    Log::Warning(text);
    if (error != nullptr) {
        *error = std::move(text);
    }
}

}  // namespace engine
