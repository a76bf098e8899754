/*
 * Holds the tournament popup's close and claim actions and its state. ArrangePopup stores the
 * actions from the popup's arguments, and the claim, close and reopen paths then run them or pass
 * them on.
 */
#include "game/social/TournamentPopup.h"

#include "engine/core/GameObject.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/TournamentPopupArgs.h"
#include "game/social/TournamentController.h"

namespace quendle {

void TournamentPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
        _tournamentController = locator->TournamentController;
    }
    _tournamentPopupState = TournamentPopupStates::Opening;
}

void TournamentPopup::ArrangePopup(PopupArgs& popupArgs) {
    _onClose = popupArgs.OnPopupClose;
    // Other argument types still supply the close action but leave the claim action as it was.
    if (auto* args = dynamic_cast<TournamentPopupArgs*>(&popupArgs)) {
        _onClaim = args->OnClaim;
    }
}

void TournamentPopup::SetCloseButtonStatus(bool status) {
    if (engine::GameObject* button = _closeButton.Get()) {
        button->SetActive(status);
    }
}

bool TournamentPopup::CloseButtonShown() const {
    const engine::GameObject* button = _closeButton.Get();
    return button != nullptr && button->ActiveSelf();
}

void TournamentPopup::ClaimTournamentReward(const TournamentReward& reward) {
    // The reward is handed over before closing starts, and closing goes ahead even with no claim
    // action.
    if (_onClaim) {
        _onClaim(reward);
    }
    ClosePopup(true, _onClose);
}

void TournamentPopup::CloseTournamentPopup(bool closeDark, std::function<void()> onClose) {
    ClosePopup(closeDark, std::move(onClose));
}

void TournamentPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, _onClose);
}

void TournamentPopup::ReOpenTournamentPopup() {
    // Everything needed is captured by copy, so the callback reads nothing from this popup. The
    // close action does not run here; it travels on to the queued popup.
    ClosePopup(false, [tournaments = _tournamentController, onClaim = _onClaim, onClose = _onClose] {
        if (TournamentController* controller = tournaments.Get()) {
            controller->QueueTournamentPopup(onClaim, onClose);
        }
    });
}

}  // namespace quendle
