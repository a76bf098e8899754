/*
 * Carries out the ways off a finished level. Leave asks for an interstitial and then opens the
 * scene; Replay does so at once while lives remain, and otherwise closes the given popup and goes
 * through the life popup. Controllers are looked up on the locator at each call, and a missing one
 * makes its step do nothing.
 */
#include "game/meta/levelend/LevelExit.h"

#include <memory>
#include <string>
#include <utility>

#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/LifePopupArgs.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/store/AdvertisementController.h"

namespace quendle {
bool LevelExit::LivesEmpty() {
    ControllerManager* locator = ControllerManager::Instance();
    const LifeController* lives = locator != nullptr ? locator->LifeController.Get() : nullptr;
    // Without a life controller lives do not count as empty, so a replay goes straight to the
    // level.
    return lives != nullptr && lives->IsLifeEmpty();
}

void LevelExit::OpenLifePopup(ShowLifePopupLocations location) {
    ControllerManager* locator = ControllerManager::Instance();
    if (PopupController* popups = locator != nullptr ? locator->PopupController.Get() : nullptr) {
        // Lives are read again when the life popup closes, so a life gained meanwhile leads to the
        // level instead of the menu.
        popups->ShowLifePopup(std::make_shared<LifePopupArgs>(
            location, nullptr, [] { Leave(LivesEmpty() ? MenuSceneName : GameplaySceneName); }));
    }
}

void LevelExit::ShowInterstitial() {
    ControllerManager* locator = ControllerManager::Instance();
    if (AdvertisementController* ads =
            locator != nullptr ? locator->AdvertisementController.Get() : nullptr) {
        ads->ShowInterstitial();
    }
}

void LevelExit::OpenScene(std::string_view sceneName) {
    ControllerManager* locator = ControllerManager::Instance();
    if (SceneLoadingController* loader =
            locator != nullptr ? locator->SceneLoadingController.Get() : nullptr) {
        loader->OpenScene(std::string(sceneName));
    }
}

void LevelExit::Leave(std::string_view sceneName) {
    ShowInterstitial();
    OpenScene(sceneName);
}

void LevelExit::Replay(Popup& popup, ShowLifePopupLocations location, std::function<void()> beforeLifePopup) {
    if (!LivesEmpty()) {
        Leave(GameplaySceneName);
        return;
    }
    // The optional callback runs after the close and before the life popup opens.
    popup.ClosePopup(false, [location, beforeLifePopup = std::move(beforeLifePopup)] {
        if (beforeLifePopup) {
            beforeLifePopup();
        }
        OpenLifePopup(location);
    });
}

}  // namespace quendle
