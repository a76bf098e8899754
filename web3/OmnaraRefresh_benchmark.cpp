/*
 * Measures how long the game's slowest frame takes while the SDK refreshes a wallet's NFTs. Local
 * peers play the contract and the document server, and the settings point the real gateway and
 * downloads at them. Each iteration starts a refresh and steps the engine until the controller
 * reports it finished, timing each step. What was installed as current is taken down again at the
 * end, before the locals it points to are destroyed.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "device/evm_gateway/JsonRpcEvmGateway.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/settings/Settings.h"
#include "tests/peers/ContractPeer.h"
#include "tests/peers/NftDocumentsPeer.h"
#include "tests/peers/TestCertificates.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraContractSettings.h"
#include "web3/OmnaraDownloadSettings.h"
#include "web3/OvoLogger.h"

namespace {

using peers::ContractPeer;

constexpr int NftCount = 50;
constexpr int PictureSide = 512;

// The frames of the game while a refresh of 50 NFTs reads the contract and downloads and decodes
// a 512 x 512 picture for each, all over loopback TLS: the figure is the worst frame's time
// (counter "worst_frame_ms"; the iteration's time is the whole refresh).
void BM_WorstFrameWhileRefreshingFiftyNfts(benchmark::State& state) {
    // Writing log lines would add to the frame times being measured.
    engine::Log::SetStderrEnabled(false);
    omnara::OvoLogger::DisableVerboseLogging();
    engine::Preferences preferences;
    engine::Preferences::SetCurrent(&preferences);
    ContractPeer contract;
    peers::NftDocumentsPeer documents;
    // The contract's token documents must lead to the local document server, which has to exist
    // first to give its address.
    contract.NameDocumentsAt(documents.BaseUrl());
    std::vector<std::uint64_t> ids;
    for (std::uint64_t id = 1; id <= NftCount; ++id) {
        contract.SetToken({.id = id, .owner = ContractPeer::DefaultWallet, .dob = 1'600'000'000'000});
        documents.AddToken(id, PictureSide);
        ids.push_back(id);
    }
    contract.SetAssociations(ContractPeer::DefaultWallet, ids);
    const std::string caFile = peers::TestCertificates::Get().CaFile().string();
    omnara::OmnaraContractSettings contractSettings;
    contractSettings.NFT_TOKEN_ADDRESS = ContractPeer::DefaultContract;
    contractSettings.RPCS = contract.EndpointUrls();
    engine::Settings::SetCurrent(contractSettings);
    omnara::OmnaraDownloadSettings downloads;
    // The peers use test certificates, so the downloads and the gateway both need this authority
    // file for TLS to succeed.
    downloads.caFile = caFile;
    engine::Settings::SetCurrent(downloads);
    device::EvmGatewaySettings gatewaySettings;
    gatewaySettings.caFile = caFile;

    engine::EngineOptions options;
    // One sixtieth of a second, 16.67 ms, as the engine's frame time.
    options.frameTime = std::chrono::nanoseconds{16'666'667};
    auto engine = std::make_unique<engine::Engine>(options);
    auto services = std::make_unique<engine::EngineServices>(*engine);
    device::JsonRpcEvmGateway gateway(engine->MainThread(), gatewaySettings);
    device::EvmGateway::SetCurrent(&gateway);
    engine->GetWorld().CreateObject("Omnara").AddComponent<omnara::MainThreadDispatcher>();
    omnara::OmnaraCallsController controller;
    controller.Init();
    std::size_t fetched = 0;
    const auto refreshed = omnara::OmnaraCallsController::NftDatasRefreshed.Add(
        [&](const omnara::OmnaraCallsController::NftList& list) { fetched = list.size(); });

    // Declared outside the loop, so the figure is the worst frame over all iterations, not an
    // average of each one's worst.
    double worst = 0.0;
    for (auto _ : state) {
        controller.RefreshNftDatas(ContractPeer::DefaultWallet);
        while (controller.IsRefreshing()) {
            const auto start = std::chrono::steady_clock::now();
            engine->Step();
            const std::chrono::duration<double, std::milli> frame = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, frame.count());
            // Leaves time for network and background work without spinning. It lies outside the
            // frame measurement but does count in the iteration's time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    state.counters["worst_frame_ms"] = worst;
    // Comes from the last refresh. Below 50, some NFTs were skipped and the frames carried less
    // work than intended.
    state.counters["nfts"] = static_cast<double>(fetched);
    // The event is static and the handler writes to a local of this function, so it must not
    // outlive it.
    omnara::OmnaraCallsController::NftDatasRefreshed.Remove(refreshed);
    controller.Dispose();
    device::EvmGateway::SetCurrent(nullptr);
    engine::Settings::Reset();
    engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_WorstFrameWhileRefreshingFiftyNfts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
