#pragma once

#include <functional>
#include <string>
#include <utility>

namespace quendle {

// What a popup is opened with. Records of particular popups derive from it and take their own
// fields first, then the open and close actions.
class PopupArgs {
public:
    using Action = std::function<void()>;

    explicit PopupArgs(Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : OnPopupOpen(std::move(onPopupOpen)), OnPopupClose(std::move(onPopupClose)) {}
    virtual ~PopupArgs() = default;
    PopupArgs(const PopupArgs&) = default;
    PopupArgs& operator=(const PopupArgs&) = default;

    // Run by the popups that support it when they are arranged.
    Action OnPopupOpen;
    // Run after the popup has closed; the popup keeps it and hands it to its close.
    Action OnPopupClose;
    // The name of the template to create; written by the controller's Show operations only.
    std::string PopupPrefab;
    // True: the popup only fades in, keeping its template's scale.
    bool ShowWithoutScale = false;
};

}  // namespace quendle
