#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"
#include "game/records/TournamentPopupStates.h"
#include "game/records/TournamentReward.h"

namespace engine {
class GameObject;
}

namespace quendle {

class PopupController;
class TournamentController;

// The player's tournament group: opened only through TournamentController.ShowTournamentPopup;
// its state tells the menu's tournament bar what a click may do.
class TournamentPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "TournamentPopup";

    engine::ObjectRef<engine::GameObject> _closeButton;

    void Start() override;
    void ArrangePopup(PopupArgs& popupArgs) override;

    void SetTournamentPopupState(TournamentPopupStates state) { _tournamentPopupState = state; }
    TournamentPopupStates GetTournamentPopupState() const { return _tournamentPopupState; }
    void SetCloseButtonStatus(bool status);
    bool CloseButtonShown() const;
    void ClaimTournamentReward(const TournamentReward& reward);
    void CloseTournamentPopup(bool closeDark, std::function<void()> onClose);
    void OnCloseButtonClicked();
    // Closes this popup and queues a new one with the same claim and close actions.
    void ReOpenTournamentPopup();

private:
    std::function<void()> _onClose;
    std::function<void(const TournamentReward&)> _onClaim;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<TournamentController> _tournamentController;
    TournamentPopupStates _tournamentPopupState = TournamentPopupStates::Opening;
};

}  // namespace quendle
