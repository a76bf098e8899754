/*
 * Passes reads through to another protocol and, on the way, copies out the string keys of one map,
 * in the order they arrive. It tracks the current field id of every open struct and compares that
 * list with the wanted path.
 */
#include "platform_clients/core/MapKeyRecorder.h"

namespace platform_clients {

using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TType;

MapKeyRecorder::MapKeyRecorder(TProtocol& inner, std::vector<std::int16_t> path,
                               std::vector<std::string>& keys)
    : TProtocolDecorator(std::shared_ptr<TProtocol>(&inner, [](TProtocol*) {})),
      _path(std::move(path)),
      _keys(keys) {}

uint32_t MapKeyRecorder::readStructBegin_virt(std::string& name) {
    // No field has been read yet; -1 holds the struct's place until its first field header.
    _fields.push_back(-1);
    return TProtocolDecorator::readStructBegin_virt(name);
}

uint32_t MapKeyRecorder::readStructEnd_virt() {
    if (!_fields.empty()) {
        _fields.pop_back();
    }
    return TProtocolDecorator::readStructEnd_virt();
}

uint32_t MapKeyRecorder::readFieldBegin_virt(std::string& name, TType& fieldType, int16_t& fieldId) {
    const uint32_t read = TProtocolDecorator::readFieldBegin_virt(name, fieldType, fieldId);
    if (!_fields.empty()) {
        _fields.back() = fieldId;
    }
    return read;
}

uint32_t MapKeyRecorder::readMapBegin_virt(TType& keyType, TType& valType, uint32_t& size) {
    const uint32_t read = TProtocolDecorator::readMapBegin_virt(keyType, valType, size);
    // With path {0, 2}, this matches a map in field 2 of the struct in field 0 of the outermost
    // struct.
    if (_fields == _path && keyType == apache::thrift::protocol::T_STRING) {
        _inMap = true;
        _keys.clear();
    }
    return read;
}

uint32_t MapKeyRecorder::readMapEnd_virt() {
    if (_fields == _path) {
        _inMap = false;
    }
    return TProtocolDecorator::readMapEnd_virt();
}

uint32_t MapKeyRecorder::readString_virt(std::string& str) {
    const uint32_t read = TProtocolDecorator::readString_virt(str);
    // The map's own keys are read with no struct of its values open.
    if (_inMap && _fields == _path) {
        _keys.push_back(str);
    }
    return read;
}

}  // namespace platform_clients
