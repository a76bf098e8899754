#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/popups/PopupArgs.h"
#include "game/meta/popups/PopupController.h"

namespace quendle::testing {

// A popup of a neighbour that a test leaves out (the store page, a membership offer, the
// leaderboard): it notes its kind when it opens, hands its record to the test and closes with
// the record's close action when the test says so.
class StandInPopup final : public Popup {
public:
    static inline std::vector<std::string>* Opened = nullptr;
    static inline std::function<void(StandInPopup&, PopupArgs&)> OnArrange;

    std::string Kind;

    void ArrangePopup(PopupArgs& popupArgs) override {
        _onClose = popupArgs.OnPopupClose;
        if (Opened != nullptr) {
            Opened->push_back(Kind);
        }
        if (OnArrange) {
            OnArrange(*this, popupArgs);
        }
    }
    // As the popup's own close button would.
    void CloseWithAction(bool closeDark = true) { ClosePopup(closeDark, _onClose); }

private:
    std::function<void()> _onClose;
};

// Points the controller's field of a kind at a stand-in template named after the kind.
inline void UseStandIn(engine::TemplateRegistry& templates, std::string& field, const std::string& kind) {
    const std::string name = "StandIn" + kind;
    field = name;
    if (templates.Contains(name)) {
        return;
    }
    templates.Register(name, [kind](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().StretchToParent();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<StandInPopup>().Kind = kind;
    });
}

}  // namespace quendle::testing
