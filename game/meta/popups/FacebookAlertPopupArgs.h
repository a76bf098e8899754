#pragma once

#include <string>

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The account-switch alert: the backend account found for a new social login.
class FacebookAlertPopupArgs final : public PopupArgs {
public:
    FacebookAlertPopupArgs(std::string accessToken, std::string userId, std::string password,
                           std::string nickname, int trophy, Action onPopupOpen = nullptr,
                           Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          AccessToken(std::move(accessToken)),
          UserId(std::move(userId)),
          Password(std::move(password)),
          Nickname(std::move(nickname)),
          Trophy(trophy) {}

    // Held in memory only, never logged.
    std::string AccessToken;
    std::string UserId;
    std::string Password;
    std::string Nickname;
    int Trophy;
};

}  // namespace quendle
