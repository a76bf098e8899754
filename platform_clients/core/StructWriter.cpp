#include "platform_clients/core/StructWriter.h"

namespace platform_clients {

using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TType;

StructWriter::StructWriter(TProtocol& protocol, const char* structName) : _protocol(protocol) {
    _protocol.incrementOutputRecursionDepth();
    _protocol.writeStructBegin(structName);
}

StructWriter::~StructWriter() {
    _protocol.decrementOutputRecursionDepth();
}

StructWriter& StructWriter::String(std::int16_t id, const Presence<std::string>& field) {
    if (field.HasValue()) {
        _protocol.writeFieldBegin("", TType::T_STRING, id);
        _protocol.writeString(field.Value());
        _protocol.writeFieldEnd();
    }
    return *this;
}

StructWriter& StructWriter::I32(std::int16_t id, const Presence<std::int32_t>& field) {
    if (field.HasValue()) {
        _protocol.writeFieldBegin("", TType::T_I32, id);
        _protocol.writeI32(field.Value());
        _protocol.writeFieldEnd();
    }
    return *this;
}

StructWriter& StructWriter::I64(std::int16_t id, const Presence<std::int64_t>& field) {
    if (field.HasValue()) {
        _protocol.writeFieldBegin("", TType::T_I64, id);
        _protocol.writeI64(field.Value());
        _protocol.writeFieldEnd();
    }
    return *this;
}

StructWriter& StructWriter::Bool(std::int16_t id, const Presence<bool>& field) {
    if (field.HasValue()) {
        _protocol.writeFieldBegin("", TType::T_BOOL, id);
        _protocol.writeBool(field.Value());
        _protocol.writeFieldEnd();
    }
    return *this;
}

StructWriter& StructWriter::StringMap(std::int16_t id, const Presence<OrderedStringMap>& field) {
    if (field.HasValue()) {
        const OrderedStringMap& map = field.Value();
        _protocol.writeFieldBegin("", TType::T_MAP, id);
        _protocol.writeMapBegin(TType::T_STRING, TType::T_STRING, static_cast<std::uint32_t>(map.Size()));
        for (const auto& [key, value] : map) {
            _protocol.writeString(key);
            _protocol.writeString(value);
        }
        _protocol.writeMapEnd();
        _protocol.writeFieldEnd();
    }
    return *this;
}

StructWriter& StructWriter::Struct(std::int16_t id, bool present,
                                   const std::function<void(TProtocol&)>& write) {
    if (present) {
        _protocol.writeFieldBegin("", TType::T_STRUCT, id);
        write(_protocol);
        _protocol.writeFieldEnd();
    }
    return *this;
}

StructWriter& StructWriter::StructList(std::int16_t id, std::uint32_t count,
                                       const std::function<void(TProtocol&)>& writeElements) {
    _protocol.writeFieldBegin("", TType::T_LIST, id);
    _protocol.writeListBegin(TType::T_STRUCT, count);
    writeElements(_protocol);
    _protocol.writeListEnd();
    _protocol.writeFieldEnd();
    return *this;
}

void StructWriter::End() {
    if (!_ended) {
        _ended = true;
        _protocol.writeFieldStop();
        _protocol.writeStructEnd();
    }
}

}  // namespace platform_clients
