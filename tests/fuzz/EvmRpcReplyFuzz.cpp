// The contract-read gateway's reply reader: JsonRpcEvmGateway's eth_calls answered by a loopback
// HTTPS server with the input's status and body, as the HTTP client hands them over. The first
// byte picks the contract function, the second the status; the rest is the body. Each call gets
// exactly one answer, later, on the queue it was given, never a refusal: an error text in the
// SDK's words ("RPC Error: " for a JSON-RPC error, "Error: " for a failed status or a reply that
// is no answer or does not decode), or the function's value in its text form.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "device/evm_gateway/JsonRpcEvmGateway.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/resources/Resources.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/QueuePump.h"
#include "tests/fuzz/ReplyServer.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

// Four of the twelve entries are 200, so many inputs get past the status check and reach the
// decoder.
constexpr int Statuses[] = {200, 200, 200, 200, 201, 204, 301, 400, 404, 429, 500, 503};
constexpr auto AnswerWait = std::chrono::seconds(30);

// The shape a function's decoded value must have as text; HasForm holds the rule for each.
enum class Form { Number, Address, Text, Numbers, Items };

struct Function {
    const char* name;
    const char* arguments;
    Form form;
};

// The input's first byte picks an entry modulo the seven here: 9 gives 9 % 7 = 2,
// getAddressAssociations, whose answer must be a list of numbers. An entry's form must match what
// the contract's ABI returns, or correct answers are reported as failures.
constexpr Function Functions[] = {
    {"getAssociationCount", R"(["0x00000000000000000000000000000000000c0ffe"])", Form::Number},
    {"getAssociationByAddressIndex", R"(["0x00000000000000000000000000000000000c0ffe","1"])", Form::Number},
    {"getAddressAssociations", R"(["0x00000000000000000000000000000000000c0ffe"])", Form::Numbers},
    {"tokenURI", R"(["7"])", Form::Text},
    {"ownerOf", R"(["7"])", Form::Address},
    {"gameplayLock", R"("")", Form::Number},
    {"items", R"(["7"])", Form::Items},
};

// The gateway is optional because its settings need the certificate file of the running server.
// Being declared last, it is destroyed before the queue it was given.
struct Run {
    fuzz::ScratchFolder folder{"evm-rpc-reply"};
    fuzz::ReplyServer server;
    engine::MainThreadQueue queue;
    std::string abi = engine::Resources::LoadText("Omnara/NftTokenAbi");
    std::optional<device::JsonRpcEvmGateway> gateway;
};

Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        // The data folder is pointed at the scratch folder before the gateway exists, so the
        // gateway never runs with another one.
        engine::Files::SetDataFolder(made->folder.Path());
        device::EvmGatewaySettings settings;
        settings.caFile = made->server.CaFile();
        settings.timeoutSeconds = 30.0;
        settings.maxAnswerBytes = 64 * 1024;
        made->gateway.emplace(made->queue, settings);
        return made;
    }();
    return *run;
}

bool IsDecimal(const std::string& text) {
    // Accepts one spelling per number: "0" and "120" pass, while "", "007" and "-1" do not. The
    // empty test comes first because text[0] is read after it.
    return !text.empty() && (text == "0" || text[0] != '0') &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty text passes, so the caller has to check the length itself.
bool IsLowerHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool HasForm(Form form, const std::string& text) {
    switch (form) {
        case Form::Number:
            return IsDecimal(text);
        case Form::Address:
            // 42 characters are "0x" and the 40 hex digits of a 20-byte address. Capital digits
            // fail, so a mixed-case checksum spelling is not accepted.
            return text.size() == 42 && text.starts_with("0x") && IsLowerHex(text.substr(2));
        case Form::Text:
            return true;
        case Form::Numbers: {
            const auto parsed = engine::Json::Parse(text);
            // The numbers must be JSON strings: ["1","20"] passes and [1,20] fails. An empty list
            // passes, as all_of holds over nothing.
            return parsed && parsed->is_array() &&
                   std::all_of(parsed->begin(), parsed->end(), [](const auto& item) {
                       return item.is_string() && IsDecimal(item.template get<std::string>());
                   });
        }
        case Form::Items: {
            const auto parsed = engine::Json::Parse(text);
            // Five fields are the flag "summoned" and the four decimal strings checked below; an
            // object with a sixth field fails.
            if (!parsed || !parsed->is_object() || parsed->size() != 5 ||
                !(*parsed)["summoned"].is_boolean()) {
                return false;
            }
            for (const char* key : {"dob", "summonCount", "lastSummoned", "summonedFrom"}) {
                if (!(*parsed)[key].is_string() || !IsDecimal((*parsed)[key].get<std::string>())) {
                    return false;
                }
            }
            return true;
        }
    }
    // Each Form returns inside the switch, so this is reached only by a value outside the enum. A
    // new Form without a case would end here and fail its answers.
    return false;
}

// The error prefix the reply must give, or none when it holds a result to decode.
std::optional<std::string> ExpectedError(int status, const std::string& body) {
    // The status is judged before the body, so a 500 that carries a well-formed JSON-RPC error
    // still expects "Error: ".
    if (status < 200 || status > 299) {
        return "Error: ";
    }
    const auto reply = engine::Json::Parse(body);
    if (!reply || !reply->is_object()) {
        return "Error: ";
    }
    // A null error counts as none: {"error":null,"result":"0x01"} goes on to the result. A
    // non-null error wins even when a result stands beside it.
    if (const auto error = reply->find("error"); error != reply->end() && !error->is_null()) {
        return "RPC Error: ";
    }
    if (const auto result = reply->find("result"); result == reply->end() || !result->is_string()) {
        return "Error: ";
    }
    // Means only that there is a string to decode, not that it decodes; the last check of the run
    // allows for both.
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Function& function = Functions[input.Byte() % std::size(Functions)];
    const int status = Statuses[input.Byte() % std::size(Statuses)];
    // A 204 response carries no body in HTTP, so the expectation is worked out from an empty text.
    // That does not parse, and the call must answer "Error: ".
    const std::string body = status == 204 ? std::string() : std::string(input.Rest());
    Run& run = TheRun();
    fuzz::ReplyServer::Reply reply;
    reply.status = status;
    reply.body = std::string(input.Rest());
    // The reply has to be in place before Call, since the request may reach the server at once.
    run.server.Set(std::move(reply));

    int answers = 0;
    device::ContractAnswer answer;
    run.gateway->Call({"polygon", "mainnet", "0x5a1f0e2d3c4b5a69788796a5b4c3d2e1f0a1b2c3", run.abi,
                       function.name, function.arguments, "https://" + run.server.Host() + "/rpc"},
                      [&](device::ContractAnswer a) {
                          // The callback writes to locals of this run, so the answer has to arrive
                          // before the function returns; the pump below waits for it.
                          ++answers;
                          answer = std::move(a);
                      });
    // The queue has not been pumped yet, so a count above zero means the gateway bypassed it.
    FUZZ_CHECK(answers == 0, "answered inside the call");
    FUZZ_CHECK(fuzz::PumpAnswers(run.queue, answers, AnswerWait) == 1,
               std::to_string(answers) + " answers for one call");
    FUZZ_CHECK(!answer.refused, "a well-formed call was refused: " + answer.text);
    // Only the prefix is compared; the wording after it is free.
    if (const auto error = ExpectedError(status, body)) {
        FUZZ_CHECK(answer.text.starts_with(*error), "expected an error text, got: " + answer.text);
        return 0;
    }
    // A string result may still not decode for the chosen function, so "Error: " is accepted
    // beside the proper form. "RPC Error: " is not, except for tokenURI, whose Text form takes any
    // string.
    FUZZ_CHECK(
        answer.text.starts_with("Error: ") || HasForm(function.form, answer.text),
        std::string(function.name) + " answered neither its value's form nor an error: " + answer.text);
    return 0;
}
