/*
 * Runs Thrift calls through the real HTTP client against a local HTTPS server whose endpoint is
 * scripted by each test. The fixture's Submit writes the call, posts it, pumps the queue until the
 * reply is in and decodes that reply into the caller's result. It folds HTTP, application and
 * decoding failures into one error text, so the tests compare strings and then look at the
 * result's fields. Replies cover a normal answer, a declared exception, a newer schema, a wrong
 * type and damaged bytes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Smoke.h"
#include "SmokeV2.h"
#include "SmokeWrongType.h"
#include "engine/log/LogCapture.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ThriftCodec.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/TestCertificates.h"
#include "tests/peers/ThriftEndpoint.h"

namespace engine {
namespace {

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TMessageType;
using namespace quendle::smoke;

// One call the way a platform client makes it: the message written with the codec, POSTed as
// "application/x-thrift", the reply read back with the generated result class.
class ThriftOverHttpsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order written here: the queue exists
    // before the client that uses it, and the server before its endpoint. Keep that order when
    // adding members.
    ThriftOverHttpsTest() : _client(_queue, Settings()), _endpoint(_server) {}

    // Static because it runs in the constructor's initialiser list, before the client exists. The
    // CA file lets the client verify the test server's certificate.
    static HttpClientSettings Settings() {
        HttpClientSettings settings;
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        return settings;
    }

    // Returns an empty string on success, else what went wrong.
    std::string Submit(const Score& score, std::int32_t round, std::int32_t seqid,
                       Smoke_Submit_presult& result) {
        auto out = _codec.NewWriteBuffer();
        auto writer = _codec.NewProtocol(out);
        writer->writeMessageBegin("Submit", apache::thrift::protocol::T_CALL, seqid);
        // The pargs class holds pointers to the arguments instead of copies, so score and round
        // must stay alive until write returns.
        Smoke_Submit_pargs args;
        args.score = &score;
        args.round = &round;
        args.write(writer.get());
        writer->writeMessageEnd();

        HttpRequest request{
            .method = HttpMethod::Post,
            .url = _endpoint.Url(),
            .headers = {{"Content-Type", "application/x-thrift"}, {"Accept", "application/x-thrift"}},
            .body = ThriftCodec::Contents(*out),
            .totalTimeout = std::chrono::seconds(30)};
        std::optional<HttpResponse> response;
        _client.Send(request, [&](HttpResponse r) { response = std::move(r); });
        // The reply arrives through a callback, so the queue is pumped until the optional is
        // filled. An empty optional means not answered yet, which a default HttpResponse could not
        // express.
        if (!peers::PumpUntil(_queue, [&] { return response.has_value(); })) {
            return "no completion";
        }
        // A 500 is a complete reply with error None, so its text starts with "HTTP 500"; a
        // transport failure adds its reason through errorMessage.
        if (!response->Succeeded()) {
            return "HTTP " + std::to_string(response->status) + " " + response->errorMessage;
        }
        try {
            auto reader = _codec.NewProtocol(_codec.NewReadBuffer(response->body));
            std::string name;
            TMessageType type{};
            std::int32_t replySeqid = 0;
            reader->readMessageBegin(name, type, replySeqid);
            // An exception message carries a TApplicationException in place of the result struct,
            // so the type has to be checked before result is read.
            if (type == apache::thrift::protocol::T_EXCEPTION) {
                TApplicationException exception;
                exception.read(reader.get());
                return std::string("application exception: ") + exception.what();
            }
            result.read(reader.get());
            reader->readMessageEnd();
        } catch (const apache::thrift::TException& exception) {
            std::string error;
            // ThriftCodec::Read decodes a bare struct and cannot handle the message header around
            // it, so this path reports failures itself, with the same text and warning.
            ThriftCodec::ReportReadFailure("Submit reply", exception.what(), &error);
            return error;
        }
        // The generated reader skips a field whose type does not match, without throwing. A reply
        // of the wrong type therefore decodes cleanly and shows only by neither field being set.
        if (!result.__isset.success && !result.__isset.rejected) {
            std::string error;
            ThriftCodec::ReportReadFailure("Submit reply", "no result", &error);
            return error;
        }
        return {};
    }

    static Score SampleScore() {
        Score score;
        score.__set_player("ann");
        score.__set_points(10);
        score.__set_history({1, 2, 3});
        return score;
    }

    MainThreadQueue _queue;
    peers::HttpsServer _server;
    HttpClient _client;
    peers::ThriftEndpoint _endpoint;
    ThriftCodec _codec;
};

TEST_F(ThriftOverHttpsTest, CallIsDecodedByTheEndpointAndAnswered) {
    _endpoint.On<Smoke_Submit_args, Smoke_Submit_result>("Submit", [](const Smoke_Submit_args& args) {
        Smoke_Submit_result result;
        Score doubled = args.score;
        // For the sample score and round 3 this gives 10 * 2 + 3 = 23, which shows that both
        // arguments reached the endpoint.
        doubled.__set_points(args.score.points * 2 + args.round);
        result.success = doubled;
        // Plain assignment to success does not mark it as set, and without the flag the field
        // would be left out of the reply.
        result.__isset.success = true;
        return result;
    });
    Score success;
    Smoke_Submit_presult result;
    // In the presult class success is a pointer that the reader decodes into, so it must point at
    // a Score before Submit is called.
    result.success = &success;

    ASSERT_EQ(Submit(SampleScore(), 3, 1, result), "");

    EXPECT_EQ(success.player, "ann");
    EXPECT_EQ(success.points, 23);
    EXPECT_EQ(success.history, (std::vector<std::int64_t>{1, 2, 3}));
    const auto calls = _endpoint.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "Submit");
    EXPECT_EQ(calls[0].type, apache::thrift::protocol::T_CALL);
    EXPECT_EQ(calls[0].seqid, 1);
    EXPECT_EQ(calls[0].http.path, "/rpc");
    EXPECT_EQ(calls[0].http.Header("Content-Type"), "application/x-thrift");
}

TEST_F(ThriftOverHttpsTest, DeclaredExceptionArrivesAsItsField) {
    _endpoint.On<Smoke_Submit_args, Smoke_Submit_result>("Submit", [](const Smoke_Submit_args&) {
        Smoke_Submit_result result;
        result.rejected.__set_reason("round closed");
        result.__isset.rejected = true;
        return result;
    });
    Score success;
    Smoke_Submit_presult result;
    result.success = &success;

    // A declared exception is a valid answer, so Submit returns an empty string and the caller
    // must look at the set flags to tell the outcomes apart.
    ASSERT_EQ(Submit(SampleScore(), 1, 2, result), "");

    EXPECT_FALSE(result.__isset.success);
    EXPECT_EQ(result.rejected.reason, "round closed");
}

TEST_F(ThriftOverHttpsTest, BadRepliesEndInAClearErrorAndALogLine) {
    const auto scoreWithExtras = [](const SmokeV2_Submit_args&) {
        SmokeV2_Submit_result result;
        result.success.__set_player("ann");
        result.success.__set_points(5);
        result.success.__set_comment("from a newer server");
        Score friendScore;
        friendScore.__set_player("bob");
        result.success.__set_friends({friendScore});
        result.__isset.success = true;
        return result;
    };
    const auto textInsteadOfScore = [](const SmokeWrongType_Submit_args&) {
        SmokeWrongType_Submit_result result;
        // A string is sent in the field where the client's schema has a struct.
        result.success = "not a score";
        result.__isset.success = true;
        return result;
    };
    // Called on the spot, so goodReply is the bytes of a whole, valid reply message, ready to be
    // cut short below.
    auto goodReply = [this] {
        auto out = _codec.NewWriteBuffer();
        auto writer = _codec.NewProtocol(out);
        writer->writeMessageBegin("Submit", apache::thrift::protocol::T_REPLY, 1);
        Smoke_Submit_result result;
        result.success = SampleScore();
        result.__isset.success = true;
        result.write(writer.get());
        return ThriftCodec::Contents(*out);
    }();

    struct Case {
        const char* name;
        std::function<void()> script;
        // Empty: the call succeeds.
        std::string errorFragment;
    };
    const Case cases[] = {
        {"unknown fields are skipped",
         [&] { _endpoint.On<SmokeV2_Submit_args, SmokeV2_Submit_result>("Submit", scoreWithExtras); }, ""},
        {"reply of the wrong type",
         [&] {
             _endpoint.On<SmokeWrongType_Submit_args, SmokeWrongType_Submit_result>("Submit",
                                                                                    textInsteadOfScore);
         },
         "no result"},
        {"application exception",
         [&] {
             _endpoint.OnException("Submit",
                                   TApplicationException(TApplicationException::INTERNAL_ERROR, "boom"));
         },
         "application exception: boom"},
        {"garbage body",
         [&] {
             // '<' has its top bit clear, so the lenient reader takes "<htm" as the length of an
             // unversioned message name. That is over a billion, against a string cap of the 23
             // bytes in the body.
             _endpoint.OnHttp("Submit",
                              {.contentType = "application/x-thrift", .body = "<html>not thrift</html>"});
         },
         "Thrift: cannot decode Submit reply"},
        {"truncated reply",
         [&] {
             // Half the message ends before the result's stop byte, so the reader runs out of
             // bytes.
             _endpoint.OnHttp("Submit", {.contentType = "application/x-thrift",
                                         .body = goodReply.substr(0, goodReply.size() / 2)});
         },
         "Thrift: cannot decode Submit reply"},
        {"string claiming 2 GiB",
         [&] {
             // The first four bytes are a valid versioned reply header. The next four claim a name
             // of 2^31-1 bytes while only three follow, so the cap of 11, the size of this body,
             // refuses it.
             _endpoint.OnHttp("Submit", {.contentType = "application/x-thrift",
                                         .body = std::string("\x80\x01\x00\x02\x7f\xff\xff\xff", 8) + "Sub"});
         },
         "Thrift: cannot decode Submit reply"},
        {"server error status", [&] { _endpoint.OnHttp("Submit", {.status = 500, .body = "down"}); },
         "HTTP 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        LogCapture log;
        // New objects for each case, so set flags and values from an earlier reply cannot satisfy
        // the checks.
        Score success;
        Smoke_Submit_presult result;
        result.success = &success;

        const std::string error = Submit(SampleScore(), 1, 1, result);

        if (c.errorFragment.empty()) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(success.player, "ann");
            // 5 is the points value of the scripted reply; the score sent had 10.
            EXPECT_EQ(success.points, 5);
        } else {
            EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
        }
        // Only the two paths through ReportReadFailure log a warning. Submit returns application
        // exceptions and HTTP statuses as text without logging, so those cases are not checked
        // here.
        if (c.errorFragment.starts_with("Thrift") || c.errorFragment == "no result") {
            EXPECT_TRUE(log.Contains(LogType::Warning, c.errorFragment));
        }
    }
}

}  // namespace
}  // namespace engine
