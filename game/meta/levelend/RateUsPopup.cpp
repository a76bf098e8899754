/*
 * The three buttons share one path: the click sound, a check that no close is running, the
 * button's own effect, then Fire with the callback that ArrangePopup took from the popup's
 * arguments.
 */
#include "game/meta/levelend/RateUsPopup.h"

#include "engine/prefs/Preferences.h"
#include "engine/ui/Display.h"
#include "game/meta/popups/RateUsPopupArgs.h"

namespace quendle {

void RateUsPopup::ArrangePopup(PopupArgs& popupArgs) {
    // Arguments of another type leave the button callbacks and the close-first choice as they
    // were; the close action comes from the base type either way.
    if (auto* args = dynamic_cast<RateUsPopupArgs*>(&popupArgs)) {
        _closePopupBeforeFireEvent = args->ClosePopupBeforeFireEvent;
        _onRateLikeButtonClicked = args->OnRateLikeButtonClicked;
        _onRateDislikeButtonClicked = args->OnRateDislikeButtonClicked;
        _onRateLaterButtonClicked = args->OnRateLaterButtonClicked;
    }
    _onClose = popupArgs.OnPopupClose;
}

void RateUsPopup::OnLikeButtonClicked() {
    PlayClickButtonAudio();
    if (_closing) {
        return;
    }
    if (!StorePageUrl.empty()) {
        engine::Display::OpenURL(StorePageUrl);
    }
    // Stored before Fire, so the button's action already finds the flag set.
    engine::Preferences::Current().SetInt(IsGameRatedKey, 1);
    Fire(_onRateLikeButtonClicked);
}

void RateUsPopup::OnDislikeButtonClicked() {
    PlayClickButtonAudio();
    if (_closing) {
        return;
    }
    engine::Preferences::Current().SetInt(IsGameRatedKey, 1);
    Fire(_onRateDislikeButtonClicked);
}

void RateUsPopup::OnLaterButtonClicked() {
    PlayClickButtonAudio();
    if (_closing) {
        return;
    }
    Fire(_onRateLaterButtonClicked);
}

void RateUsPopup::Fire(const std::function<void()>& action) {
    if (!_closePopupBeforeFireEvent) {
        if (action) {
            action();
        }
        return;
    }
    // One close: a second press while it hides would run the close action twice.
    _closing = true;
    // The callback holds copies of both actions, so it reads nothing from the popup once that has
    // closed.
    ClosePopup(true, [onClose = _onClose, action] {
        if (onClose) {
            onClose();
        }
        if (action) {
            action();
        }
    });
}

}  // namespace quendle
