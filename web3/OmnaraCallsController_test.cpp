/*
 * Drives whole refreshes from trigger to published list, with scripted servers standing in for the
 * contract endpoints and the metadata host. The fixture installs settings, gateway and dispatcher,
 * then records the static events into order, lists, counts and errors. Each test arranges the
 * servers, starts a refresh directly or through a wallet event, and pumps engine frames until
 * IsRefreshing turns false. The checks then compare the recorded events, the servers' request
 * records and the log lines.
 */
#include "web3/OmnaraCallsController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/evm_gateway/JsonRpcEvmGateway.h"
#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"
#include "engine/sprite/Texture.h"
#include "tests/peers/ContractPeer.h"
#include "tests/peers/NftDocumentsPeer.h"
#include "tests/peers/TestCertificates.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OmnaraContractSettings.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraDownloadSettings.h"
#include "web3/OmnaraRequestTask.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

using namespace std::chrono_literals;
using peers::ContractPeer;
using NftList = OmnaraCallsController::NftList;

// The refresh against the contract peer's six endpoints and the NFT documents' server, each
// reached over loopback TLS through the engine's own clients.
class OmnaraCallsControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    OmnaraCallsControllerTest() {
        OvoLogger::EnableVerboseLogging();
        const std::string caFile = peers::TestCertificates::Get().CaFile().string();
        OmnaraContractSettings contract;
        contract.NFT_TOKEN_ADDRESS = ContractPeer::DefaultContract;
        contract.RPCS = contractPeer.EndpointUrls();
        engine::Settings::SetCurrent(contract);
        // Must be current before controller.Init() below, which reads these settings when it
        // creates the downloads.
        OmnaraDownloadSettings downloads;
        downloads.caFile = caFile;
        // Short, so that a picture which never answers ends well within Pump's 30 seconds.
        downloads.pictureTimeoutSeconds = 1.0;
        downloads.maxPictureBytes = 32 * 1024;
        engine::Settings::SetCurrent(downloads);
        device::EvmGatewaySettings gatewaySettings;
        gatewaySettings.caFile = caFile;
        gateway.emplace(engine.MainThread(), gatewaySettings);
        device::EvmGateway::SetCurrent(&*gateway);
        // The refresh body is queued on this component; without it the body would not start and
        // IsRefreshing would stay true.
        engine.GetWorld().CreateObject("Omnara").AddComponent<MainThreadDispatcher>();
        contractPeer.NameDocumentsAt(documents.BaseUrl());
        refreshed = OmnaraCallsController::NftDatasRefreshed.Add([this](const NftList& list) {
            order.push_back("list");
            lists.push_back(list);
        });
        counted = OmnaraCallsController::WalletNftCountReceived.Add([this](int count) {
            order.push_back("count");
            counts.push_back(count);
        });
        failed = OmnaraCallsController::Error.Add([this] { ++errors; });
        controller.Init();
    }
    ~OmnaraCallsControllerTest() override {
        // Dispose only requests the cancellation. The frames pumped after it let a running refresh
        // reach its end while the gateway, the servers and the listeners are still there.
        controller.Dispose();
        Pump([&] { return !controller.IsRefreshing(); });
        OmnaraCallsController::NftDatasRefreshed.Remove(refreshed);
        OmnaraCallsController::WalletNftCountReceived.Remove(counted);
        OmnaraCallsController::Error.Remove(failed);
        // The current gateway points at a member of this fixture, so it is cleared before that
        // member is destroyed.
        device::EvmGateway::SetCurrent(nullptr);
    }

    // Tokens 1 to n with the wallet, born long ago, each with its document and picture.
    void Wallet(int n) {
        std::vector<std::uint64_t> ids;
        for (std::uint64_t id = 1; id <= static_cast<std::uint64_t>(n); ++id) {
            // The birth is in milliseconds: 1,600,000,000,000 is a moment in September 2020, long
            // enough ago for the age check to pass.
            contractPeer.SetToken({.id = id, .owner = ContractPeer::DefaultWallet, .dob = 1'600'000'000'000});
            documents.AddToken(id);
            ids.push_back(id);
        }
        contractPeer.SetAssociations(wallet, ids);
    }
    // Frames with real waits, for the servers and the clients' threads.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            engine.Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    bool Finished() {
        return Pump([&] { return !controller.IsRefreshing(); });
    }
    static std::vector<std::string> Ids(const NftList& list) {
        std::vector<std::string> ids;
        for (const auto& nft : list) {
            ids.push_back(nft->NftId);
        }
        return ids;
    }
    // Counts the requests that reached the contract peer, so a retried read would count again.
    int CountReads() const {
        int reads = 0;
        for (const auto& call : contractPeer.Calls()) {
            reads += call.function == "getAssociationCount" ? 1 : 0;
        }
        return reads;
    }

    // Members are destroyed in reverse order: the controller goes before the gateway, and the
    // gateway before the two servers it may talk to.
    ContractPeer contractPeer;
    peers::NftDocumentsPeer documents;
    std::optional<device::JsonRpcEvmGateway> gateway;
    OmnaraCallsController controller;
    const std::string wallet = ContractPeer::DefaultWallet;
    // Holds one word per event in order of arrival, which shows that the count came before the
    // list.
    std::vector<std::string> order;
    std::vector<NftList> lists;
    std::vector<int> counts;
    int errors = 0;
    engine::EventToken refreshed;
    engine::EventToken counted;
    engine::EventToken failed;
};

TEST_F(OmnaraCallsControllerTest, SevenNftsComeFiveAtATimeAfterTheCountAndInIndexOrder) {
    Wallet(7);
    // The delay keeps requests open long enough to overlap, so the server can observe the highest
    // number at once.
    documents.SetAnswerDelay(150ms);
    controller.RefreshNftDatas(wallet);
    EXPECT_TRUE(controller.IsRefreshing());
    EXPECT_TRUE(order.empty()) << "the body starts at the dispatcher's next pass";
    // Falls between the trigger and the body's start; the flag is already set, so this call must
    // add neither a count read nor a list.
    controller.RefreshNftDatas(wallet);
    ASSERT_TRUE(Finished());

    EXPECT_EQ(order, (std::vector<std::string>{"count", "list"}));
    EXPECT_EQ(counts, std::vector<int>{7});
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(Ids(lists[0]), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(documents.MostAtOnce(), OmnaraRequestTask::MaxConcurrentFetches);
    EXPECT_EQ(CountReads(), 1) << "the second request while one ran was dropped";
    const auto& first = *lists[0][0];
    EXPECT_EQ(first.Name, "Quendle Striker #1");
    EXPECT_EQ(first.OwnerAddress, ContractPeer::DefaultWallet);
    ASSERT_NE(first.NftTexture, nullptr);
    EXPECT_EQ(first.NftTexture->width, 64);
    EXPECT_FALSE(first.NftTexture->encoded.empty());
    EXPECT_TRUE(log.Contains("Wallet:" + wallet + " Has 7 Amount Of NFTs"));
    EXPECT_TRUE(log.Contains("[WATCH] All Processes Took:"));
    // The line is written by the refresh's end step, so one occurrence means that the refresh
    // ended exactly once.
    EXPECT_EQ(log.Count("Cancellation disposed"), 1);
    EXPECT_EQ(errors, 0);

    controller.RefreshNftDatas(wallet);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(lists.size(), 2u) << "a refresh after the end runs";
}

TEST_F(OmnaraCallsControllerTest, NftsThatCannotBeFetchedWholeAreSkippedAndTheRestKeepTheirOrder) {
    Wallet(10);
    // Eight of the ten tokens fail, each in its own way, and each must leave its own log text.
    // Only 1 and 10 remain, so the token after the last failure is still fetched.
    const struct {
        std::uint64_t id;
        const char* what;
        std::string logged;
    } skipped[] = {
        {2, "document 404", "Error while getting the associated nft id:2, skipping."},
        {3, "document redirect", "Error while getting the associated nft id:3, skipping."},
        {4, "undecodable picture",
         "Error while performing the request tasks, e:the picture cannot be decoded"},
        {5, "oversized picture", "Error while getting the nft texture from:" + documents.PictureUrl(5)},
        {6, "hung picture", "Error while getting the nft texture from:" + documents.PictureUrl(6)},
        {7, "young NFT", "Not Enough Time Has Passed Since Nft Born. Nft Id:7"},
        {8, "file address", "Error while getting the associated nft id:8, skipping."},
        {9, "document that is no record",
         "Error while performing the request tasks, e:the metadata document"},
    };
    documents.ScriptDocument(2, {.status = 404, .body = "{}"});
    // The redirect leads to token 1's good document, so following it would put a wrong record in
    // the list instead of skipping token 3.
    documents.ScriptDocument(3, {.status = 302, .headers = {{"Location", documents.DocumentUrl(1)}}});
    // Has the right content type and the PNG signature, so only the decoding can turn it down.
    documents.ScriptPicture(4, {.contentType = "image/png", .body = "\x89PNG\r\n\x1a\n not really"});
    // 40 * 1024 is 40,960 bytes, above the 32,768 set in the fixture.
    documents.ScriptPicture(5, {.contentType = "image/png", .body = std::string(40 * 1024, 'x')});
    documents.ScriptPicture(6, {.noAnswer = true});
    // Overwrites the long-past birth with StartUtcMs, too recent for the gameplay lock to have run
    // out.
    contractPeer.SetToken({.id = 7, .owner = wallet, .dob = static_cast<std::uint64_t>(StartUtcMs)});
    contractPeer.SetTokenUri(8, "file:///etc/hostname");
    // Valid JSON, but an array instead of an object, so the parser accepts it and the record's
    // reading must refuse it.
    documents.ScriptDocument(9, {.body = "[1, 2]"});
    controller.RefreshNftDatas(wallet);
    ASSERT_TRUE(Finished());

    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(Ids(lists[0]), (std::vector<std::string>{"1", "10"}));
    for (const auto& nft : skipped) {
        EXPECT_TRUE(log.Contains(nft.logged)) << nft.what;
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(OmnaraCallsControllerTest, AWalletWithoutNftsGetsItsCountAndNoList) {
    contractPeer.SetAssociations(wallet, {});
    // Starts through the event instead of a direct call, which also checks the subscription made
    // in Init.
    OmnaraController::WalletConnectedToPolygon.Invoke(wallet);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(counts, std::vector<int>{0});
    EXPECT_TRUE(lists.empty());
    EXPECT_TRUE(log.Contains("Wallet:" + wallet + " Has 0 Amount Of NFTs"));
    EXPECT_EQ(log.Count("Cancellation disposed"), 1);
}

TEST_F(OmnaraCallsControllerTest, ADisconnectionMidRefreshEndsItWithItsWarningAndTheNextStartsAtOnce) {
    Wallet(7);
    documents.SetAnswerDelay(200ms);
    controller.RefreshNftDatas(wallet);
    // Waits for the first document request, so the disconnection arrives while fetches are running
    // and not during the count read.
    ASSERT_TRUE(Pump([&] { return !documents.Requests().empty(); }));
    OmnaraController::WalletDisconnected.Invoke(wallet);
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(log.Count("OperationCanceledException:"), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "OperationCanceledException:The operation was canceled."));
    EXPECT_EQ(log.Count("Cancellation disposed"), 1);
    // Seven NFTs with a document and a picture each would make 14 requests; fewer means that part
    // of the work was never sent.
    EXPECT_LT(documents.Requests().size(), 14u) << "the waiting fetches never started";

    documents.SetAnswerDelay(0ms);
    // The second refresh must get its own token source; a cancellation carried over from the first
    // would leave the lists empty.
    OmnaraController::WalletConnectedToPolygon.Invoke(wallet);
    ASSERT_TRUE(Finished());
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 7u);
}

TEST_F(OmnaraCallsControllerTest, ACountThatCannotBeReadRaisesTheError) {
    // Every endpoint has to fail, because a retry moves on to the next one and a single healthy
    // endpoint could still answer.
    for (int endpoint = 0; endpoint < ContractPeer::EndpointCount; ++endpoint) {
        contractPeer.Script(endpoint, {.status = 500, .body = "Internal Error"});
    }
    controller.RefreshNftDatas(wallet);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(errors, 1);
    // The count event comes after a successful read and parse, so a failed read must not raise it.
    EXPECT_TRUE(counts.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "EVM Error:"));
    EXPECT_EQ(log.Count("Cancellation disposed"), 1);
}

}  // namespace
}  // namespace omnara
