#include "platform_clients/core/ThriftServiceClient.h"

#include <limits>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TTransportException.h>

namespace platform_clients {

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TMessageType;
using apache::thrift::transport::TTransportException;

ThriftServiceClient::ThriftServiceClient(std::shared_ptr<RpcChannel> channel, std::size_t maxReplyBytes)
    : _transport(std::make_shared<PlatformHttpTransport>(std::move(channel))) {
    const auto limit = static_cast<std::int32_t>(std::min<std::size_t>(
        maxReplyBytes, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    constexpr bool strictRead = false;
    constexpr bool strictWrite = true;
    _protocol = std::make_shared<apache::thrift::protocol::TBinaryProtocol>(_transport, limit, limit,
                                                                            strictRead, strictWrite);
}

void ThriftServiceClient::Call(const std::string& method, const Writer& writeArgs, const Reader& readResult,
                               std::stop_token stop) {
    if (!_gate.Enter(stop)) {
        throw TTransportException(TTransportException::INTERRUPTED, "The call was cancelled");
    }
    struct Leave {
        CallGate& gate;
        ~Leave() { gate.Leave(); }
    } leave{_gate};

    _transport->BeginCall(stop);
    ++_sequenceId;
    _protocol->writeMessageBegin(method, TMessageType::T_CALL, _sequenceId);
    writeArgs(*_protocol);
    _protocol->writeMessageEnd();
    _protocol->getTransport()->writeEnd();
    _protocol->getTransport()->flush();

    std::string replyName;
    TMessageType replyType = TMessageType::T_REPLY;
    std::int32_t replySequenceId = 0;
    _protocol->readMessageBegin(replyName, replyType, replySequenceId);
    if (replyType == TMessageType::T_EXCEPTION) {
        TApplicationException failure;
        failure.read(_protocol.get());
        _protocol->readMessageEnd();
        throw failure;
    }
    readResult(*_protocol);
    _protocol->readMessageEnd();
}

void ThriftServiceClient::OpenTransport(std::stop_token stop) {
    if (stop.stop_requested()) {
        throw TTransportException(TTransportException::INTERRUPTED, "The call was cancelled");
    }
    _transport->open();
}

}  // namespace platform_clients
