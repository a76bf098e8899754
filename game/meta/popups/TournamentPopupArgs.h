#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

struct TournamentReward;

// The tournament popup.
class TournamentPopupArgs final : public PopupArgs {
public:
    TournamentPopupArgs(std::function<void(const ::quendle::TournamentReward&)> onClaim,
                        Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)), OnClaim(std::move(onClaim)) {}

    // Claims the rank reward of a finished tournament.
    std::function<void(const ::quendle::TournamentReward&)> OnClaim;
};

}  // namespace quendle
