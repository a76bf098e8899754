/*
 * Runs the gateway against a scripted contract peer and checks values, error texts, refusals,
 * records and shutdown. The tests send calls through the fixture's Answer, which pumps the queue
 * by hand because callbacks run only from there; the shutdown test calls the gateway directly.
 * Endpoint numbers pick a URL of the peer, and a script set for a number changes what that
 * endpoint replies.
 */
#include "device/evm_gateway/JsonRpcEvmGateway.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/resources/Resources.h"
#include "tests/peers/ContractPeer.h"
#include "tests/peers/SilentServer.h"
#include "tests/peers/TestCertificates.h"

namespace device {
namespace {

using peers::ContractPeer;

// The queue is declared before the gateway, which holds a reference to it and so must be destroyed
// first.
class JsonRpcEvmGatewayTest : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests do not share records, and is emptied of
    // leftovers from an earlier run. The data folder is set before the gateway is made, so that
    // its record goes there.
    JsonRpcEvmGatewayTest() {
        _folder = std::filesystem::temp_directory_path() /
                  ("quendle-evm-gateway-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        engine::Files::SetDataFolder(_folder);
        _gateway.emplace(_queue, Settings(5.0));
    }
    // The gateway goes before its folder is deleted. The error_code overload keeps a failed
    // deletion from throwing out of the destructor.
    ~JsonRpcEvmGatewayTest() override {
        _gateway.reset();
        engine::Files::SetDataFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // The peer's certificate authority goes in as the CA file, since certificates are checked here
    // as well. The cap of 4096 bytes is small enough for a test to exceed with a short body.
    static EvmGatewaySettings Settings(double timeoutSeconds) {
        EvmGatewaySettings settings;
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        settings.timeoutSeconds = timeoutSeconds;
        settings.maxAnswerBytes = 4096;
        return settings;
    }

    // The values follow the field order of ContractCall: chain, network, address, ABI, function,
    // arguments, URL.
    ContractCall Read(const std::string& function, const std::string& arguments, int endpoint = 0) const {
        return {"polygon", "mainnet", ContractPeer::DefaultContract, _abi,
                function,  arguments, _peer.EndpointUrl(endpoint)};
    }

    // Plays the frame loop's queue until the answer came; none comes inside the call.
    ContractAnswer Answer(ContractCall call, JsonRpcEvmGateway* gateway = nullptr) {
        std::optional<ContractAnswer> answer;
        (gateway != nullptr ? *gateway : *_gateway).Call(std::move(call), [&](ContractAnswer a) {
            answer = a;
        });
        // The queue has not run yet, so an answer present here would have come from inside Call.
        EXPECT_FALSE(answer.has_value());
        // Far beyond the gateways' own limits of 5 and 0.5 seconds, so a lost answer fails the
        // test instead of hanging it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!answer && std::chrono::steady_clock::now() < end) {
            _queue.RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(ContractAnswer{true, "no answer"});
    }
    // For calls that must get past the gateway's checks. An error text from the endpoint passes
    // here, because only refused is tested.
    std::string Value(ContractCall call) {
        const ContractAnswer answer = Answer(std::move(call));
        EXPECT_FALSE(answer.refused) << answer.text;
        return answer.text;
    }

    std::filesystem::path _folder;
    const std::string _abi = engine::Resources::LoadText("Omnara/NftTokenAbi");
    ContractPeer _peer;
    engine::MainThreadQueue _queue;
    std::optional<JsonRpcEvmGateway> _gateway;
    const std::string _wallet = ContractPeer::DefaultWallet;
};

TEST_F(JsonRpcEvmGatewayTest, EachReadPostsOneEthCallAndAnswersItsValue) {
    const struct {
        std::string function;
        std::string arguments;
        std::string value;
    } cases[] = {
        {"getAssociationCount", "[\"" + _wallet + "\"]", "2"},
        {"getAssociationByAddressIndex", "[\"" + _wallet + "\",\"1\"]", "12"},
        {"getAddressAssociations", "[\"" + _wallet + "\"]", R"(["7","12"])"},
        {"tokenURI", R"(["7"])", _peer.MetadataUrl(7)},
        {"ownerOf", R"(["12"])", "0x00000000000000000000000000000000000beef1"},
        {"gameplayLock", R"("")", "3600"},
        {"items", R"(["7"])",
         R"({"dob":"1600000000000","summonCount":"1","lastSummoned":"0","summonedFrom":"0","summoned":false})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Value(Read(c.function, c.arguments, 2)), c.value) << c.function;
    }
    // One request per case shows that a read is neither repeated nor split.
    const auto requests = _peer.Server().Requests();
    ASSERT_EQ(requests.size(), std::size(cases));
    const auto first = engine::Json::Parse(requests.front().body);
    ASSERT_TRUE(first);
    EXPECT_EQ(requests.front().path, "/rpc/2");
    EXPECT_EQ(requests.front().method, "POST");
    EXPECT_EQ(requests.front().Header("Content-Type"), "application/json");
    EXPECT_EQ((*first)["jsonrpc"], "2.0");
    EXPECT_EQ((*first)["method"], "eth_call");
    EXPECT_EQ((*first)["params"][1], "latest");
    EXPECT_EQ((*first)["params"][0]["to"], ContractPeer::DefaultContract);
    // The selector of getAssociationCount(address), then 24 zero digits, the 12 bytes that pad a
    // 20-byte address to a word, then the wallet without its "0x".
    EXPECT_EQ((*first)["params"][0]["data"], "0xd23ff963000000000000000000000000" + _wallet.substr(2));
    // The first and last requests must carry different ids.
    EXPECT_NE((*first)["id"], engine::Json::Parse(requests.back().body)->at("id"));
    const auto calls = _peer.Calls();
    ASSERT_EQ(calls.size(), std::size(cases));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].function, cases[i].function);
    }
}

TEST_F(JsonRpcEvmGatewayTest, FailuresAnswerErrorTextsInTheSdksWords) {
    peers::SilentServer silent;
    // A second gateway on the same queue with a half-second limit, so the timeout cases do not
    // each wait five seconds.
    JsonRpcEvmGateway quick(_queue, Settings(0.5));
    const auto call = [&](int endpoint) { return Read("ownerOf", R"(["7"])", endpoint); };

    // An error reported by the contract has the prefix "RPC Error: "; the failures of the
    // transport or the reply's form below start with "Error: ".
    EXPECT_EQ(Value(Read("ownerOf", R"(["99"])")), "RPC Error: execution reverted: ERC721: invalid token ID");
    _peer.Script(1, {.status = 500, .body = "busy"});
    EXPECT_EQ(Value(call(1)), "Error: the endpoint answered HTTP 500");
    _peer.Script(1, {.body = "<html>"});
    EXPECT_EQ(Value(call(1)), "Error: the endpoint's answer is no JSON object");
    _peer.Script(1, {.body = R"({"jsonrpc":"2.0","id":1})"});
    EXPECT_EQ(Value(call(1)), "Error: the endpoint's answer has no result");
    // "0x12" is well-formed JSON-RPC but only one byte, short of the 32-byte word an address
    // needs, so the failure comes from decoding.
    _peer.Script(1, {.body = R"({"jsonrpc":"2.0","id":1,"result":"0x12"})"});
    EXPECT_TRUE(Value(call(1)).starts_with("Error: the answer's 1 bytes"));
    // 5002 bytes, over the 4096 allowed by Settings.
    _peer.Script(1, {.body = std::string(5000, ' ') + "{}"});
    EXPECT_TRUE(Value(call(1)).starts_with("Error: ")) << "past the size cap";
    _peer.Script(1, {.noAnswer = true});
    EXPECT_EQ(Answer(call(1), &quick).text, "Timeout");
    auto silentCall = call(0);
    silentCall.rpcUrl = "https://127.0.0.1:" + std::to_string(silent.Port()) + "/rpc";
    EXPECT_EQ(Answer(silentCall, &quick).text, "Timeout");
    // A failed connection is expected to give an error text, not "Timeout", and still does not
    // count as refused.
    silentCall.rpcUrl = "https://127.0.0.1:1/rpc";
    EXPECT_TRUE(Value(silentCall).starts_with("Error: "));
    // Puts endpoint 1 back to its normal answers: the same call now succeeds, so the earlier
    // failures left nothing behind in the gateway.
    _peer.Answer(1);
    EXPECT_EQ(Value(call(1)), ContractPeer::DefaultWallet);
}

TEST_F(JsonRpcEvmGatewayTest, MalformedCallsAreRefusedWithoutACall) {
    auto badContract = Read("ownerOf", R"(["7"])");
    badContract.contractAddress = "0x1234";
    // Covers each check in Call: a short contract address, numbers that are not plain decimal, a
    // short address argument, a JSON number among the texts, a function not found, no argument
    // where one is needed, and a text that is not JSON.
    const ContractCall refused[] = {
        badContract,
        Read("ownerOf", R"(["7a"])"),
        Read("ownerOf", R"(["-7"])"),
        Read("getAssociationCount", R"(["0xc0ffe"])"),
        Read("getAssociationCount", R"([")" + _wallet + R"(",1])"),
        Read("transfer", R"(["7"])"),
        Read("ownerOf", R"("")"),
        Read("ownerOf", "not json"),
    };
    for (const ContractCall& call : refused) {
        const ContractAnswer answer = Answer(call);
        EXPECT_TRUE(answer.refused) << call.functionName << " " << call.arguments;
        EXPECT_FALSE(answer.text.empty());
    }
    EXPECT_TRUE(_peer.Server().Requests().empty());
    const auto names = _gateway->Record().CallNames();
    // One "Refused" entry per call and no "Call" entry, which is written only when a request is
    // about to be sent.
    EXPECT_EQ(names, std::vector<std::string>(std::size(refused), "Refused"));
}

TEST_F(JsonRpcEvmGatewayTest, CallsAreRecordedWithoutTheirEndpoints) {
    (void)Value(Read("ownerOf", R"(["7"])", 4));
    const auto calls = _gateway->Record().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["call"], "Call");
    EXPECT_EQ(calls[0]["function"], "ownerOf");
    EXPECT_EQ(calls[1]["call"], "Answer");
    EXPECT_EQ(calls[1]["value"], "value");
    // Searches the written file as a whole, so an endpoint address would be found in whichever
    // field it stood.
    const auto written = engine::Files::ReadAllText(_gateway->Record().Path());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->find("127.0.0.1"), std::string::npos);
    EXPECT_TRUE(_gateway->Record().Path().string().ends_with("device/evm_gateway.jsonl"));
}

TEST_F(JsonRpcEvmGatewayTest, NoAnswerRunsOnceTheGatewayIsGone) {
    bool answered = false;
    // Endpoint 0 is the one Read uses by default, so this delays the first call below.
    _peer.Script(0, {.delay = std::chrono::milliseconds(300)});
    _gateway->Call(Read("ownerOf", R"(["7"])"), [&](ContractAnswer) { answered = true; });
    // "x" is no number, so this call is refused and its answer waits in the queue, while the first
    // waits for the network. Both ways of answering are thus pending when the gateway goes.
    _gateway->Call(Read("ownerOf", R"(["x"])"), [&](ContractAnswer) { answered = true; });
    _gateway.reset();
    // Longer than the 300 ms delay, so a late reply would have had time to arrive before the queue
    // runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    _queue.RunPending();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace device
