#pragma once

#include <thrift/Thrift.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ThriftLimits {
    // No message longer than this is written or read.
    std::int32_t maxMessageBytes = 16 * 1024 * 1024;
    // No list, set or map with more elements than this is read.
    std::int32_t maxContainerElements = 1024 * 1024;
};

// The binary protocol as our services speak it: strict write (versioned message headers),
// lenient read (old unversioned headers accepted), over memory buffers with size limits so a
// hostile peer cannot make a reader allocate more than the bytes it actually sent.
class ThriftCodec final {
public:
    using Buffer = apache::thrift::transport::TMemoryBuffer;
    using Protocol = apache::thrift::protocol::TBinaryProtocol;

    explicit ThriftCodec(ThriftLimits limits = {});

    const ThriftLimits& Limits() const { return _limits; }

    // An empty buffer that refuses to grow past the message limit.
    std::shared_ptr<Buffer> NewWriteBuffer() const;
    // A buffer holding a copy of the bytes; throws TProtocolException when they are over the
    // message limit. Reads from it can never claim more than these bytes.
    std::shared_ptr<Buffer> NewReadBuffer(std::string_view bytes) const;
    // A protocol on the buffer; strings are capped at the buffer's own size.
    std::shared_ptr<Protocol> NewProtocol(const std::shared_ptr<Buffer>& buffer) const;
    static std::string Contents(Buffer& buffer);

    // Serialises a generated struct; throws TException (over the limit, say).
    template <class T>
    std::string Write(const T& value) const {
        auto buffer = NewWriteBuffer();
        value.write(NewProtocol(buffer).get());
        return Contents(*buffer);
    }

    // Decodes a generated struct. On failure returns false, logs a warning naming what, and sets
    // error when given.
    template <class T>
    bool Read(std::string_view bytes, T& value, std::string_view what, std::string* error = nullptr) const {
        try {
            auto buffer = NewReadBuffer(bytes);
            value.read(NewProtocol(buffer).get());
            return true;
        } catch (const apache::thrift::TException& exception) {
            ReportReadFailure(what, exception.what(), error);
            return false;
        }
    }

    static void ReportReadFailure(std::string_view what, std::string_view reason, std::string* error);

private:
    ThriftLimits _limits;
};

}  // namespace engine
