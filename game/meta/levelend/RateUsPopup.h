#pragma once

#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Button;
}

namespace quendle {

// Asks the player to rate the game. Like opens the game's store page and, like dislike, stores
// "IsGameRated" 1 so the level flow stops asking; later stores nothing. With close-before-fire
// a button closes the popup, then runs the close action and its own action; without, it runs
// its own action at once and the popup stays.
class RateUsPopup final : public Popup {
public:
    static constexpr const char* IsGameRatedKey = "IsGameRated";

    // Scene data: the store page the like button opens.
    std::string StorePageUrl;
    engine::ObjectRef<engine::Button> LaterButton;

    void ArrangePopup(PopupArgs& popupArgs) override;
    void OnLikeButtonClicked();
    void OnDislikeButtonClicked();
    void OnLaterButtonClicked();

private:
    void Fire(const std::function<void()>& action);

    bool _closePopupBeforeFireEvent = false;
    std::function<void()> _onRateLikeButtonClicked;
    std::function<void()> _onRateDislikeButtonClicked;
    std::function<void()> _onRateLaterButtonClicked;
    std::function<void()> _onClose;
    bool _closing = false;
};

}  // namespace quendle
