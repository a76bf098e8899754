#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/NftData.h"
#include "web3/NftImageBehaviour.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraPanelTemplates.h"
#include "web3/OvoLogger.h"

namespace omnara {

// A headless engine with the SDK's dispatcher, the panel's templates, a canvas to build on and
// the root controller's part in the wallet state: connecting, disconnecting and storing a card's
// NFT as the selection, as the root does. Leaves the wallet state as it found it.
class PanelTestFixture : public engine::EngineHarness {
public:
    PanelTestFixture() {
        OvoLogger::EnableVerboseLogging();
        world.CreateObject("Omnara").AddComponent<MainThreadDispatcher>();
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        OmnaraPanelTemplates::Register(world.Templates());
        _cardPicked =
            NftImageBehaviour::NftSelected.Connect([](const std::shared_ptr<NftData>& nft) { Select(nft); });
    }
    ~PanelTestFixture() {
        OmnaraController::SetSocketConnected(false);
        OmnaraController::SetAnySupportedWalletInstalled(false);
        if (OmnaraController::IsConnected()) {
            Disconnect();
        }
        OmnaraController::ClearSelectedNftData();
        OmnaraController::SetConnectedWalletAddress("");
        OmnaraController::SetConnectedChainId(0);
    }
    PanelTestFixture(const PanelTestFixture&) = delete;
    PanelTestFixture& operator=(const PanelTestFixture&) = delete;

    // The wallet events reach their listeners one dispatcher pass later.
    void Connect(const std::string& address, int chainId) {
        OmnaraController::SetConnectedWalletAddress(address);
        OmnaraController::SetConnectedChainId(chainId);
        OmnaraController::Connected(chainId == OmnaraController::POLYGON_CHAIN_ID);
        engine.StepFrames(2);
    }
    void Disconnect() {
        OmnaraController::Disconnected();
        engine.StepFrames(2);
    }
    static void Select(const std::shared_ptr<NftData>& nft) {
        OmnaraController::WalletData().SetSelectedNftData(nft);
        OmnaraController::NftSelected.Invoke(nft);
    }
    static std::shared_ptr<NftData> Nft(const std::string& id, int window = 5,
                                        const std::string& balance = "0") {
        auto nft = std::make_shared<NftData>();
        nft->NftId = id;
        nft->SetRemainingRewardWindow(window);
        nft->SetNftBalance(balance);
        return nft;
    }

    engine::World& world = engine.GetWorld();
    engine::GameObject& canvas = world.CreateObject("Canvas");

private:
    engine::ScopedConnection _cardPicked;
};

}  // namespace omnara
