#pragma once

#include <string>

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The message popup: the text it shows.
class MessagePopupArgs final : public PopupArgs {
public:
    MessagePopupArgs(std::string message, Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)), Message(std::move(message)) {}

    std::string Message;
};

}  // namespace quendle
