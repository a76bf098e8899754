#pragma once

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/peers/HttpsServer.h"

namespace peers {

// One Thrift call as the endpoint received it.
struct ThriftCall {
    std::string name;
    apache::thrift::protocol::TMessageType type = apache::thrift::protocol::T_CALL;
    std::int32_t seqid = 0;
    // The HTTP request that carried it (headers, raw body).
    RecordedRequest http;

    // The call's arguments read from its body; Args is the generated <Service>_<method>_args.
    template <class Args>
    Args ReadArgs() const {
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>(
            reinterpret_cast<std::uint8_t*>(const_cast<char*>(http.body.data())),
            static_cast<std::uint32_t>(http.body.size()), apache::thrift::transport::TMemoryBuffer::COPY);
        apache::thrift::protocol::TBinaryProtocol in(buffer);
        std::string method;
        apache::thrift::protocol::TMessageType messageType;
        std::int32_t sequence = 0;
        in.readMessageBegin(method, messageType, sequence);
        Args args;
        args.read(&in);
        return args;
    }
};

// A Thrift-over-HTTPS endpoint on an HttpsServer path (default "/rpc"): it reads each call with
// the binary protocol, hands the arguments, decoded by the generated code, to the method's
// handler, and answers with the handler's result in a reply message. Methods can instead be
// scripted to fail at the HTTP level. Unknown methods get an application exception, as a real
// server would answer.
class ThriftEndpoint final {
public:
    using Protocol = apache::thrift::protocol::TProtocol;
    // Reads the arguments from in and writes the reply message (header included) to out.
    using RawHandler = std::function<void(const ThriftCall&, Protocol& in, Protocol& out)>;

    explicit ThriftEndpoint(HttpsServer& server, std::string path = "/rpc");
    // Takes its path off the server and waits for a call it is serving, so the endpoint may be
    // destroyed before the server.
    ~ThriftEndpoint();
    ThriftEndpoint(const ThriftEndpoint&) = delete;
    ThriftEndpoint& operator=(const ThriftEndpoint&) = delete;

    std::string Url() const;

    // Args and Result are the generated <Service>_<method>_args and _result classes.
    template <class Args, class Result>
    void On(const std::string& method, std::function<Result(const Args&)> handler) {
        OnMessage(method, [method, handler](const ThriftCall& call, Protocol& in, Protocol& out) {
            Args args;
            args.read(&in);
            in.readMessageEnd();
            const Result result = handler(args);
            out.writeMessageBegin(method, apache::thrift::protocol::T_REPLY, call.seqid);
            result.write(&out);
            out.writeMessageEnd();
        });
    }
    // Answers the method with an application exception.
    void OnException(const std::string& method, apache::thrift::TApplicationException exception);
    void OnMessage(const std::string& method, RawHandler handler);
    // Answers the method's calls with this HTTP reply instead of a Thrift message.
    void OnHttp(const std::string& method, ScriptedReply reply);

    std::vector<ThriftCall> Calls() const;

private:
    ScriptedReply Serve(const RecordedRequest& request);

    HttpsServer& _server;
    std::string _path;
    mutable std::mutex _mutex;
    std::map<std::string, RawHandler> _handlers;
    std::map<std::string, ScriptedReply> _httpReplies;
    std::vector<ThriftCall> _calls;
};

}  // namespace peers
