#pragma once

#include <functional>
#include <optional>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/PausePopupArgs.h"
#include "game/meta/popups/Popup.h"

namespace quendle {

class AnalyticsController;

// The pause of a level: home and replay end the level (reporting it as lost), close resumes.
class PauseGamePopup final : public Popup {
public:
    void Start() override;
    void ArrangePopup(PopupArgs& popupArgs) override;

    void OnHomeButtonClicked();
    void OnReplayButtonClicked();
    void OnCloseButtonClicked();

private:
    void ReportLevelEnd();

    engine::ObjectRef<AnalyticsController> _analyticsController;
    std::function<void()> _onOpen;
    std::function<void()> _onClose;
    std::optional<PausePopupArgs> _pausePopupArgs;
    bool _leaving = false;
};

}  // namespace quendle
