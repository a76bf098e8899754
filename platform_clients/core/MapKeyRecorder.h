#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <thrift/protocol/TProtocolDecorator.h>

namespace platform_clients {

// Reads through another protocol and notes, in the order they travel, the keys of the one
// string-keyed map at a path of field ids (the result's field first), so a reader of the
// generated structs, whose maps are sorted by key, can still tell which entry came first.
class MapKeyRecorder final : public apache::thrift::protocol::TProtocolDecorator {
public:
    // The protocol is not owned: it must outlive the recorder.
    MapKeyRecorder(apache::thrift::protocol::TProtocol& inner, std::vector<std::int16_t> path,
                   std::vector<std::string>& keys);

    uint32_t readStructBegin_virt(std::string& name) override;
    uint32_t readStructEnd_virt() override;
    uint32_t readFieldBegin_virt(std::string& name, apache::thrift::protocol::TType& fieldType,
                                 int16_t& fieldId) override;
    uint32_t readMapBegin_virt(apache::thrift::protocol::TType& keyType,
                               apache::thrift::protocol::TType& valType, uint32_t& size) override;
    uint32_t readMapEnd_virt() override;
    uint32_t readString_virt(std::string& str) override;

private:
    std::vector<std::int16_t> _path;
    std::vector<std::string>& _keys;
    // The field being read in each open struct.
    std::vector<std::int16_t> _fields;
    bool _inMap = false;
};

}  // namespace platform_clients
