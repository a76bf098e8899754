/*
 * Runs the contract reads end to end, from the SDK call through a JSON-RPC gateway to local peers,
 * and checks which endpoints each read reached and what it answered. The fixture installs the
 * settings, the gateway and a manual clock as the process's current ones; a test then starts a
 * read, pumps the queue until it is done and looks at the peer's list of calls. The endpoint index
 * is static and the fixture does not set it back, so the tests take their start from RpcIndex()
 * instead of assuming 0. Tests that script an endpoint therefore script the one the next read will
 * use.
 */
#include "web3/OmnaraContractMethods.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/evm_gateway/JsonRpcEvmGateway.h"
#include "engine/ambient/Ambient.h"
#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/time/DeviceClock.h"
#include "peers/LocalPeers.h"
#include "tests/peers/ContractPeer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/SilentServer.h"
#include "tests/peers/TestCertificates.h"
#include "web3/OmnaraContractSettings.h"

namespace omnara {
namespace {

using peers::ContractPeer;

// The manual clock stands at this instant, so the births in the age cases lie at exact distances
// from now.
constexpr std::int64_t NowMilliseconds = 1'800'000'000'000;

// ABI hex of one string answer, written out: offset, length, the bytes padded to a word.
std::string StringAnswer(const std::string& text) {
    std::string hex = std::string(62, '0') + "20";
    // A word of 64 digits and the terminating null.
    char length[65];
    std::snprintf(length, sizeof length, "%064zx", text.size());
    hex += length;
    // As unsigned char, a byte above 0x7f prints as its own two digits; a negative char would be
    // widened to an int and print as ffffff.. instead.
    for (const unsigned char c : text) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", c);
        hex += pair;
    }
    // A three-byte text leaves 6 digits in its last word and gets 58 zeros. The outer remainder
    // turns 64 into 0, so a text that fills its word gets no extra one.
    hex.append((64 - hex.size() % 64) % 64, '0');
    return R"({"jsonrpc":"2.0","id":1,"result":"0x)" + hex + R"("})";
}

// The SDK's reads through the JSON-RPC gateway against the contract peer's six endpoints, with
// the frame loop's queue pumped while they run.
class OmnaraContractMethodsTest : public ::testing::Test {
protected:
    OmnaraContractMethodsTest() {
        // The folder carries the test's name, so tests of this fixture that run at the same time
        // do not delete each other's data.
        _folder = std::filesystem::temp_directory_path() /
                  ("quendle-omnara-contract-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        engine::Files::SetDataFolder(_folder);
        OmnaraContractSettings contract;
        contract.NFT_TOKEN_ADDRESS = ContractPeer::DefaultContract;
        contract.RPCS = _peer.EndpointUrls();
        engine::Settings::SetCurrent(contract);
        device::EvmGatewaySettings settings;
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        // Bounds the wait in the case where an endpoint gives no answer, which has to run into
        // this time-out before the read can move on.
        settings.timeoutSeconds = 1.0;
        _gateway.emplace(_queue, settings);
        device::EvmGateway::SetCurrent(&*_gateway);
        engine::DeviceClock::SetCurrent(&_clock);
    }
    ~OmnaraContractMethodsTest() override {
        // The registry was given plain pointers to the gateway and the clock, so it is reset while
        // both still exist.
        engine::AmbientRegistry::ResetAll();
        _gateway.reset();
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // process from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Pumps until the read is done. It takes only a read that has just been started, because one
    // that is already done fails the first check. The reference returned is the argument itself,
    // so the caller has to keep the result alive.
    template <class T>
    const PendingResult<T>& Finished(const PendingResult<T>& result) {
        EXPECT_FALSE(result.IsDone()) << "finished inside the call";
        EXPECT_TRUE(peers::PumpUntil(_queue, [&] { return result.IsDone(); }));
        return result;
    }
    template <class T>
    T Value(const PendingResult<T>& result) {
        Finished(result);
        EXPECT_TRUE(result.Succeeded()) << result.Error();
        // The expectation above does not stop the test, so a failed read gives an empty T here and
        // its value is never asked for.
        return result.Succeeded() ? result.Value() : T{};
    }

    // The endpoints the calls since the mark reached, in order.
    std::vector<int> EndpointsSince(std::size_t mark) const {
        // The mark is the number of calls taken before the read. An attempt sent to another server
        // than the contract peer does not show up in this list.
        std::vector<int> endpoints;
        const auto calls = _peer.Calls();
        for (std::size_t i = mark; i < calls.size(); ++i) {
            endpoints.push_back(calls[i].endpoint);
        }
        return endpoints;
    }
    // The endpoints a read should walk through, with the wrap: from 4, three attempts give 4, 5,
    // 0.
    static std::vector<int> Successive(int from, int count) {
        std::vector<int> endpoints;
        for (int i = 0; i < count; ++i) {
            endpoints.push_back((from + i) % ContractPeer::EndpointCount);
        }
        return endpoints;
    }
    // A scripted reply is not used up by one call: the test of the sixth error has two reads fail
    // in a row, which takes every endpoint twice.
    void ScriptAll(const peers::ScriptedReply& reply) {
        for (int endpoint = 0; endpoint < ContractPeer::EndpointCount; ++endpoint) {
            _peer.Script(endpoint, reply);
        }
    }

    std::filesystem::path _folder;
    ContractPeer _peer;
    engine::MainThreadQueue _queue;
    // Optional, because it can be made only after the constructor has its settings. It is declared
    // after the queue it refers to, so it is also destroyed before it.
    std::optional<device::JsonRpcEvmGateway> _gateway;
    engine::ManualDeviceClock _clock{engine::UnixMilliseconds{NowMilliseconds}};
    engine::LogCapture _log;
    const std::string _wallet = ContractPeer::DefaultWallet;
};

TEST_F(OmnaraContractMethodsTest, EachReadAnswersTheContractsValue) {
    using M = OmnaraContractMethods;
    EXPECT_EQ(Value(M::GetAssociationCount(_wallet)), "2");
    EXPECT_EQ(Value(M::GetAssociationByAddressIndex(_wallet, "1")), "12");
    EXPECT_EQ(Value(M::GetAddressAssociations(_wallet)), (std::vector<std::string>{"7", "12"}));
    EXPECT_TRUE(Value(M::HasNft(_wallet, "12")));
    // "1" is a part of "12", so this fails if the ids are searched as one text instead of being
    // compared whole.
    EXPECT_FALSE(Value(M::HasNft(_wallet, "1")));
    EXPECT_EQ(Value(M::GetTokenURI("7")), _peer.MetadataUrl(7));
    EXPECT_EQ(Value(M::GetOwnerOfNft("12")), "0x00000000000000000000000000000000000beef1");
    // The five are the count, the read by index, the list and the two HasNft reads, which ask with
    // the wallet as well.
    EXPECT_EQ(_log.Count("Trying rpc:"), 5) << "only the reads with a wallet address log their endpoint";

    _peer.SetAssociations(_wallet, {});
    EXPECT_EQ(Value(M::GetAddressAssociations(_wallet)), std::vector<std::string>{""});
    EXPECT_FALSE(Value(M::HasNft(_wallet, "7")));
    EXPECT_EQ(Value(M::GetAssociationCount(_wallet)), "0");

    // Each of the first three reads above succeeded on its first attempt, so the first three
    // recorded calls belong to them in order.
    const std::vector<std::string> functions{"getAssociationCount", "getAssociationByAddressIndex",
                                             "getAddressAssociations"};
    const auto calls = _peer.Calls();
    for (std::size_t i = 0; i < functions.size(); ++i) {
        EXPECT_EQ(calls[i].function, functions[i]);
    }
}

TEST_F(OmnaraContractMethodsTest, ErrorAnswersRotateTheSharedEndpointWithWrapAndNoReset) {
    // Brings the index to 4 from wherever an earlier test left it, so that two errors carry the
    // read over the end of the list: 4, 5, then 0.
    while (OmnaraContractMethods::RpcIndex() != 4) {
        OmnaraContractMethods::SetRPCIndexToNext();
    }
    _peer.Script(4, {.status = 500});
    _peer.Script(5, {.status = 500});
    std::size_t mark = _peer.Calls().size();
    EXPECT_EQ(Value(OmnaraContractMethods::GetOwnerOfNft("7")), _wallet);
    EXPECT_EQ(EndpointsSince(mark), (std::vector<int>{4, 5, 0}));
    EXPECT_EQ(OmnaraContractMethods::RpcIndex(), 0);
    EXPECT_TRUE(_log.Contains("RPC Set To Index:0, RPC:" + _peer.EndpointUrl(0)));

    mark = _peer.Calls().size();
    EXPECT_EQ(Value(OmnaraContractMethods::GetAssociationCount(_wallet)), "2");
    EXPECT_EQ(EndpointsSince(mark), std::vector<int>{0})
        << "a later read starts where the last error left it";
}

TEST_F(OmnaraContractMethodsTest, AReadFailsWithItsSixthErrorAfterSixSuccessiveEndpoints) {
    ScriptAll({.body = R"({"jsonrpc":"2.0","id":1,"error":{"code":-32005,"message":"limit exceeded"}})"});
    const int start = OmnaraContractMethods::RpcIndex();
    const std::size_t mark = _peer.Calls().size();
    const auto owner = OmnaraContractMethods::GetOwnerOfNft("7");
    Finished(owner);
    EXPECT_FALSE(owner.Succeeded()) << "an error text is never an owner address";
    // The node's message, "limit exceeded", has none of the error words; the prefix in front of it
    // does, and that is what makes the answer count as an error.
    EXPECT_EQ(owner.Error(), "RPC Error: limit exceeded");
    EXPECT_EQ(EndpointsSince(mark), Successive(start, 6));

    // The next read has a count of its own: again six attempts.
    const auto count = OmnaraContractMethods::GetAssociationCount(_wallet);
    Finished(count);
    EXPECT_FALSE(count.Succeeded());
    EXPECT_EQ(_peer.Calls().size() - mark, 12u);
}

TEST_F(OmnaraContractMethodsTest, OnlyTheErrorWordsAsWrittenAreRetried) {
    // The words match anywhere inside a longer text, as in "TimeoutS", but not in lower case.
    const struct {
        std::string uri;
        bool retried;
    } cases[] = {
        {"https://example.test/error/timeout/fatal/invalid.json", false},
        {"https://example.test/rpc error.json", false},
        {"https://example.test/Invalid.json", true},
        {"https://example.test/TimeoutS.json", true},
        {"https://example.test/xRPC Errorx.json", true},
    };
    for (const auto& c : cases) {
        const int start = OmnaraContractMethods::RpcIndex();
        // This is a well-formed, successful answer, so whether it is tried again depends on the
        // text alone.
        _peer.Script(start, {.body = StringAnswer(c.uri)});
        const std::size_t mark = _peer.Calls().size();
        const auto uri = OmnaraContractMethods::GetTokenURI("7");
        Finished(uri);
        if (c.retried) {
            EXPECT_EQ(EndpointsSince(mark), Successive(start, 2)) << c.uri;
            EXPECT_EQ(uri.Value(), _peer.MetadataUrl(7));
        } else {
            EXPECT_EQ(EndpointsSince(mark), std::vector<int>{start}) << c.uri;
            EXPECT_EQ(uri.Value(), c.uri);
        }
        _peer.Answer(start);
    }
}

TEST_F(OmnaraContractMethodsTest, EachFailureOfAnEndpointMovesTheReadToTheNext) {
    peers::SilentServer silent;
    // Each row fails in a different place, yet the read has to treat them alike. In the row on hex
    // length, 0x0102 is two bytes where a token id takes a 32-byte word.
    const struct {
        const char* what;
        peers::ScriptedReply reply;
        bool silentPeer;
    } cases[] = {
        {"a JSON-RPC error",
         {.body = R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"header not found"}})"},
         false},
        {"an HTTP 500", {.status = 500, .body = "internal"}, false},
        {"a time-out", {.noAnswer = true}, false},
        {"a reply that is no JSON", {.body = "<html>busy</html>"}, false},
        {"hex of the wrong length", {.body = R"({"jsonrpc":"2.0","id":1,"result":"0x0102"})"}, false},
        {"a silent peer", {}, true},
    };
    for (const auto& c : cases) {
        const int start = OmnaraContractMethods::RpcIndex();
        OmnaraContractSettings contract = engine::Settings::Current<OmnaraContractSettings>();
        contract.RPCS = _peer.EndpointUrls();
        // Only the start endpoint is pointed at the silent server, so the contract peer sees just
        // the second attempt.
        if (c.silentPeer) {
            contract.RPCS[static_cast<std::size_t>(start)] =
                "https://127.0.0.1:" + std::to_string(silent.Port()) + "/";
        } else {
            _peer.Script(start, c.reply);
        }
        engine::Settings::SetCurrent(contract);
        const std::size_t mark = _peer.Calls().size();
        EXPECT_EQ(Value(OmnaraContractMethods::GetAssociationByAddressIndex(_wallet, "0")), "7") << c.what;
        const int next = (start + 1) % ContractPeer::EndpointCount;
        EXPECT_EQ(EndpointsSince(mark), c.silentPeer ? std::vector<int>{next} : Successive(start, 2))
            << c.what;
        EXPECT_EQ(OmnaraContractMethods::RpcIndex(), next) << c.what;
        // The six cases start on six successive endpoints, so the last one's retry comes round to
        // the endpoint of the first, which must answer normally again by then.
        _peer.Answer(start);
    }
}

TEST_F(OmnaraContractMethodsTest, MalformedAddressesAndTokenIdsFailWithoutACall) {
    using M = OmnaraContractMethods;
    // The addresses have 5 and 41 digits instead of 40. The last id is 2^256, one more than a
    // uint256 can hold.
    const std::vector<PendingResult<std::string>> refused{
        M::GetAssociationCount("0xc0ffe"),
        M::GetAssociationCount(_wallet + "0"),
        M::GetAssociationByAddressIndex(_wallet, "-1"),
        M::GetAssociationByAddressIndex(_wallet, "1e3"),
        M::GetTokenURI("7.0"),
        M::GetTokenURI(""),
        M::GetOwnerOfNft("115792089237316195423570985008687907853269984665640564039457584007913129639936"),
    };
    const auto age = M::IsEnoughTimePassedAfterNftBorned("x");
    const int start = M::RpcIndex();
    // Pumping for the age check also finishes the refused reads, which were started before it.
    // They are not passed to Finished, whose first check wants a read that is still open.
    Finished(age);
    EXPECT_FALSE(age.Succeeded());
    for (const auto& read : refused) {
        EXPECT_TRUE(read.IsDone());
        EXPECT_FALSE(read.Succeeded());
    }
    // The lock read takes no token id, so it is sent before "x" is refused in the items read that
    // follows.
    EXPECT_EQ(_peer.Calls().size(), 1u) << "only the age check's lock read went out";
    EXPECT_EQ(M::RpcIndex(), start);

    OmnaraContractSettings contract = engine::Settings::Current<OmnaraContractSettings>();
    // One digit short, at 39. The token id is valid here, so the refusal comes from the contract
    // address.
    contract.NFT_TOKEN_ADDRESS = "0x5a1f0e2d3c4b5a69788796a5b4c3d2e1f0a1b2c";
    engine::Settings::SetCurrent(contract);
    const auto badContract = M::GetOwnerOfNft("7");
    Finished(badContract);
    EXPECT_FALSE(badContract.Succeeded());
    EXPECT_EQ(_peer.Calls().size(), 1u);
}

TEST_F(OmnaraContractMethodsTest, TheAgeCheckComparesTheBirthInMillisecondsAgainstTheLockInSeconds) {
    // With a lock of 3600 s, an age of exactly 3,600,000 ms is enough and 3,599,000 ms is not. A
    // birth 1000 ms ahead of the clock must count as a negative age, not wrap to a huge one. The
    // lock of 4,000,000,000 s fits an unsigned 32-bit number but not a signed one, where it would
    // turn negative and let the check pass.
    const struct {
        std::uint32_t lockSeconds;
        std::uint64_t dob;
        bool oldEnough;
    } cases[] = {
        {3600, NowMilliseconds - 3'600'000, true},
        {3600, NowMilliseconds - 3'599'000, false},
        {0, NowMilliseconds, true},
        {0, NowMilliseconds + 1000, false},
        {4'000'000'000u, 1'600'000'000'000, false},
        {3600, 1'700'000'000, true},  // a birth kept in seconds is long past by this measure
    };
    for (const auto& c : cases) {
        _peer.SetGameplayLock(c.lockSeconds);
        _peer.SetToken({.id = 30, .owner = _wallet, .dob = c.dob});
        EXPECT_EQ(Value(OmnaraContractMethods::IsEnoughTimePassedAfterNftBorned("30")), c.oldEnough)
            << c.lockSeconds << " " << c.dob;
    }
}

TEST_F(OmnaraContractMethodsTest, FailingItemsReadsEndTheAgeCheckAfterSixAttempts) {
    const std::size_t mark = _peer.Calls().size();
    const auto age = OmnaraContractMethods::IsEnoughTimePassedAfterNftBorned("404");
    Finished(age);
    EXPECT_FALSE(age.Succeeded());
    EXPECT_EQ(age.Error(), "RPC Error: execution reverted: ERC721: invalid token ID");
    std::vector<std::string> functions;
    const auto calls = _peer.Calls();
    for (std::size_t i = mark; i < calls.size(); ++i) {
        functions.push_back(calls[i].function);
    }
    std::vector<std::string> expected;
    // The lock read succeeds each time, but that does not give attempts back: six rounds of two
    // calls make twelve.
    for (int attempt = 0; attempt < 6; ++attempt) {
        expected.insert(expected.end(), {"gameplayLock", "items"});
    }
    EXPECT_EQ(functions, expected) << "each restart reads the lock again, on the next endpoint";

    // The lock read comes first in the check and so meets the 502. One failure leaves attempts
    // enough for the restarted check to succeed.
    _peer.Script(OmnaraContractMethods::RpcIndex(), {.status = 502});
    EXPECT_TRUE(Value(OmnaraContractMethods::IsEnoughTimePassedAfterNftBorned("7")));
}

// The local peer server's settings file points the SDK's reads and the gateway at its contract
// peer, and its activity shows each read.
TEST(OmnaraContractLocalPeersTest, TheSettingsFileLeadsTheReadsToTheContractPeer) {
    peers::LocalPeers localPeers("prefix", "0123456789abcdef", "fedcba9876543210");
    const auto file = engine::SettingsFile::FromText(localPeers.SettingsText(), "the local peers");
    ASSERT_TRUE(file) << file.Error();
    engine::Settings::UseFile(*file);
    engine::MainThreadQueue queue;
    device::JsonRpcEvmGateway gateway(queue, engine::Settings::Current<device::EvmGatewaySettings>());
    device::EvmGateway::SetCurrent(&gateway);
    (void)localPeers.NewActivity();

    // The activity up to here was taken just before, so the list compared below holds this read
    // alone.
    const auto owner = OmnaraContractMethods::GetOwnerOfNft("7");
    EXPECT_TRUE(peers::PumpUntil(queue, [&] { return owner.IsDone(); }));
    EXPECT_TRUE(owner.Succeeded()) << owner.Error();
    EXPECT_EQ(owner.Value(), ContractPeer::DefaultWallet);
    EXPECT_EQ(localPeers.NewActivity(),
              std::vector<std::string>{"contract: ownerOf on endpoint " +
                                       std::to_string(OmnaraContractMethods::RpcIndex())});
    // Done while the gateway is still alive, since the current gateway is a pointer to this local
    // object.
    engine::AmbientRegistry::ResetAll();
}

TEST(OmnaraContractMethodsErrorTest, AnErrorCountsAnAttemptOfItsOwnReadOnly) {
    // A count starts at 1 because the first attempt is already under way when its answer is
    // judged. Five errors then raise it from 1 to 6, and the sixth finds no attempt left.
    int mine = 1;
    int other = 1;
    EXPECT_FALSE(OmnaraContractMethods::AnyError("12", mine));
    EXPECT_FALSE(OmnaraContractMethods::AnyError("error: timeout", mine));
    for (int attempt = 2; attempt <= 6; ++attempt) {
        EXPECT_TRUE(OmnaraContractMethods::AnyError("Timeout", mine));
        EXPECT_EQ(mine, attempt);
    }
    EXPECT_FALSE(OmnaraContractMethods::AnyError("Timeout", mine)) << "the sixth error is the last";
    EXPECT_FALSE(OmnaraContractMethods::AnyError("7", other));
    EXPECT_EQ(mine, 6) << "a clean answer of another read leaves this one's count";
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(OmnaraContractMethods::HasErrorWord("Fatal"));
    EXPECT_FALSE(OmnaraContractMethods::HasErrorWord("fatal"));
}

}  // namespace
}  // namespace omnara
