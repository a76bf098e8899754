#include "tests/peers/ThriftEndpoint.h"

#include <thrift/TConfiguration.h>

namespace peers {

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;

ThriftEndpoint::ThriftEndpoint(HttpsServer& server, std::string path)
    : _server(server), _path(std::move(path)) {
    _server.Handle(_path, [this](const RecordedRequest& request) { return Serve(request); });
}

ThriftEndpoint::~ThriftEndpoint() {
    _server.Unhandle(_path);
}

std::string ThriftEndpoint::Url() const {
    return _server.Url(_path);
}

void ThriftEndpoint::OnException(const std::string& method, TApplicationException exception) {
    OnMessage(method, [method, exception](const ThriftCall& call, Protocol& in, Protocol& out) {
        in.skip(apache::thrift::protocol::T_STRUCT);
        in.readMessageEnd();
        out.writeMessageBegin(method, apache::thrift::protocol::T_EXCEPTION, call.seqid);
        exception.write(&out);
        out.writeMessageEnd();
    });
}

void ThriftEndpoint::OnMessage(const std::string& method, RawHandler handler) {
    std::lock_guard lock(_mutex);
    _httpReplies.erase(method);
    _handlers[method] = std::move(handler);
}

void ThriftEndpoint::OnHttp(const std::string& method, ScriptedReply reply) {
    std::lock_guard lock(_mutex);
    _handlers.erase(method);
    _httpReplies[method] = std::move(reply);
}

std::vector<ThriftCall> ThriftEndpoint::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

ScriptedReply ThriftEndpoint::Serve(const RecordedRequest& request) {
    auto input = std::make_shared<TMemoryBuffer>(
        reinterpret_cast<std::uint8_t*>(const_cast<char*>(request.body.data())),
        static_cast<std::uint32_t>(request.body.size()), TMemoryBuffer::COPY);
    auto output = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol in(input, static_cast<std::int32_t>(request.body.size()), 0, false, true);
    TBinaryProtocol out(output);

    ThriftCall call;
    call.http = request;
    try {
        in.readMessageBegin(call.name, call.type, call.seqid);
    } catch (const TException& exception) {
        std::lock_guard lock(_mutex);
        _calls.push_back(call);
        return {.status = 400, .contentType = "text/plain", .body = exception.what()};
    }

    RawHandler handler;
    std::optional<ScriptedReply> httpReply;
    {
        std::lock_guard lock(_mutex);
        _calls.push_back(call);
        if (const auto found = _handlers.find(call.name); found != _handlers.end()) {
            handler = found->second;
        } else if (const auto http = _httpReplies.find(call.name); http != _httpReplies.end()) {
            httpReply = http->second;
        }
    }
    if (httpReply) {
        return *httpReply;
    }
    try {
        if (handler) {
            handler(call, in, out);
        } else {
            out.writeMessageBegin(call.name, apache::thrift::protocol::T_EXCEPTION, call.seqid);
            TApplicationException(TApplicationException::UNKNOWN_METHOD,
                                  "Invalid method name: '" + call.name + "'")
                .write(&out);
            out.writeMessageEnd();
        }
    } catch (const TException& exception) {
        return {.status = 400, .contentType = "text/plain", .body = exception.what()};
    }
    return {.contentType = "application/x-thrift", .body = output->getBufferAsString()};
}

}  // namespace peers
