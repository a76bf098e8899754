/*
 * Forwards two wallet events from OmnaraController to the ad-mediation SDK as targeting keywords.
 * Init subscribes the static handlers and keeps their tokens, Dispose gives the tokens back, and
 * both handlers end in SetKeywords. The ad-mediation service is looked up anew on each event, so
 * it need not exist when Init runs.
 */
#include "web3/OmnaraNorvoBridgeController.h"

#include <exception>
#include <utility>

#include "device/ad_mediation/AdMediation.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/StepServices.h"
#include "web3/OmnaraController.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

constexpr const char* Tag = "OmnaraNorvoBridgeController";

}  // namespace

void OmnaraNorvoBridgeController::Init() {
    // Drops earlier subscriptions first, so a second Init does not make each event arrive twice.
    Dispose();
    _walletConnected = OmnaraController::WalletConnectedToPolygon.Add(&OnWalletConnectedToPolygon);
    _nftSelected = OmnaraController::NftSelected.Add(&OnNftSelected);
    _isInitialized = true;
    OvoLogger::Log(Tag, "Passing wallet information to the ad-mediation SDK");
}

void OmnaraNorvoBridgeController::Dispose() {
    // A token is present only while subscribed and is reset after removal, so Dispose may run
    // before Init or twice in a row.
    if (_walletConnected) {
        OmnaraController::WalletConnectedToPolygon.Remove(*_walletConnected);
        _walletConnected.reset();
    }
    if (_nftSelected) {
        OmnaraController::NftSelected.Remove(*_nftSelected);
        _nftSelected.reset();
    }
    _isInitialized = false;
}

void OmnaraNorvoBridgeController::OnWalletConnectedToPolygon(const std::string&) {
    SetKeywords({"Wallet_Connected"});
}

void OmnaraNorvoBridgeController::OnNftSelected(const std::shared_ptr<NftData>&) {
    SetKeywords({"Nft_Selected"});
}

void OmnaraNorvoBridgeController::SetKeywords(std::vector<std::string> keywords) {
    // Failures end here as a log line: a missing service is checked for, and a standard exception
    // is caught before it can reach the code that raised the wallet event.
    try {
        const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
        const norvo::StepServices* services = host != nullptr ? host->Services() : nullptr;
        if (services == nullptr || services->adMediation == nullptr) {
            OvoLogger::LogError(
                Tag, "Passing data to the ad-mediation SDK failed: the framework has no ad-mediation SDK");
            return;
        }
        services->adMediation->SetTargetingKeywords(std::move(keywords));
    } catch (const std::exception& error) {
        OvoLogger::LogError(Tag, std::string("Passing data to the ad-mediation SDK failed: ") + error.what());
    }
}

}  // namespace omnara
