/*
 * Fills an event's parameter map with values read from the SDK's controllers and settings at the
 * moment of the call. Wallet and NFT facts come first, then the contract address, and last the
 * play times and replay id from the analytics controller. Nothing is cached here, so two events of
 * one level can carry different play times.
 */
#include "web3/AnalyticExtensions.h"

#include <string>

#include "engine/settings/Settings.h"
#include "web3/EventKeys.h"
#include "web3/Extensions.h"
#include "web3/OmnaraAnalyticsController.h"
#include "web3/OmnaraContractSettings.h"
#include "web3/OmnaraController.h"

namespace omnara {

void AnalyticExtensions::AddPredefinedEvents(EventParameters& parameters) {
    const WalletData& wallet = OmnaraController::WalletData();
    // Dereferenced at once, so an NFT must be selected before an event is built.
    const NftData& nft = *wallet.SelectedNftData();
    const std::string rewardable = nft.Rewardable() ? "True" : "False";
    Extensions::TryAdd(parameters, std::string(EventKeys::KEY_OWNER_ADDRESS), nft.OwnerAddress);
    Extensions::TryAdd(parameters, std::string(EventKeys::KEY_SCHOLAR_ADDRESS), wallet.WalletAddress);
    Extensions::TryAdd(parameters, std::string(EventKeys::KEY_SELECTED_NFT_ID), nft.NftId);
    Extensions::TryAdd(parameters, std::string(EventKeys::KEY_NFT_REWARDABLE), rewardable);
    Extensions::TryAdd(parameters, std::string(EventKeys::KEY_NFT_TOKEN_ADDRESS),
                       engine::Settings::Current<OmnaraContractSettings>().NFT_TOKEN_ADDRESS);
    // Milliseconds as decimal text: 90.5 seconds of play become "90500".
    Extensions::TryAdd(parameters, std::string(EventKeys::KEY_TOTAL_PLAY_TIME),
                       std::to_string(OmnaraAnalyticsController::GetPlayData().TotalPlaytime()));
    Extensions::TryAdd(parameters, std::string(EventKeys::KEY_LEVEL_PLAY_TIME),
                       std::to_string(OmnaraAnalyticsController::GetPlayData().LevelPlaytime()));
    Extensions::TryAdd(parameters, std::string(EventKeys::KEY_LEVEL_REPLAY_ID),
                       OmnaraAnalyticsController::GetLevelData().ReplayId);
}

}  // namespace omnara
