#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class CanvasGroup;
}

namespace quendle {

class PopupArgs;

// The base of every popup: a component on the root of a popup template, created by the popup
// controller when its request comes up and destroyed when it closes. Its animations run on
// unscaled time, so a sped-up volley does not speed them up.
class Popup : public engine::Component {
public:
    static constexpr float ShowDuration = 0.25f;
    static constexpr float HideDuration = 0.2f;

    // Closes this popup through the controller (the active popup is this one).
    virtual void ClosePopup(bool closeDark, std::function<void()> onClose);
    // Fills the new popup from its record; runs after the popup's creation callbacks and before
    // its Start.
    virtual void ArrangePopup(PopupArgs& popupArgs);
    // The scale-in has ended; never called for a popup shown without scaling.
    virtual void OnPopupScaleCompleted();
    virtual void OnPopupHideStarted();

    // Fades in (and scales in, with `scale`).
    void Show(bool scale);
    // Scales out (when it scaled in) and fades out; at the end of the fade runs `onComplete`
    // and destroys the popup's object.
    void Hide(std::function<void()> onComplete);
    // The button click sound of every popup.
    void PlayClickButtonAudio();

protected:
    engine::ObjectRef<engine::CanvasGroup> _canvasGroup;
    bool _scale = false;

private:
    engine::CanvasGroup& CanvasGroupOfObject();
};

}  // namespace quendle
