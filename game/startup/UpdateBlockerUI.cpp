/*
 * Handles the update button: plays the opening sound if the audio controller can be reached, then
 * opens the store page link.
 */
#include "game/startup/UpdateBlockerUI.h"

#include "engine/log/Log.h"
#include "engine/ui/Display.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"

namespace quendle {

void UpdateBlockerUI::OnUpdateButtonClicked() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        if (AudioController* audio = locator->AudioController.Get()) {
            audio->PlayOneShot(audio->AudioOpen);
        }
    }
    // The sound has already played by now; an empty link is logged and opens nothing.
    if (StorePageUrl.empty()) {
        engine::Log::Error("UpdateBlockerUI: no store page link in the settings");
        return;
    }
    engine::Display::OpenURL(StorePageUrl);
}

}  // namespace quendle
