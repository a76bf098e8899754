/*
 * Carries out the two errands a step per frame, by clicking the same widgets a player would.
 * InMenu and InLevel are polled by the autoplayer, and a true result tells it to hold back its own
 * presses for that frame. Between frames, _claiming and _buying remember which errand is open,
 * while _waitedFrames and the popup counter behind Settled are shared by both. InLevel does
 * nothing until LevelStarted has been called, because _levelServed starts out true.
 */
#include "app/AutoplayErrands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTree.h"
#include "game/core/ControllerManager.h"
#include "game/gameplay/PowerUpUI.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/powerups/BuyPowerUpPopup.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/DestroyBricksQuestUI.h"
#include "game/meta/quests/QuestRewardPopup.h"
#include "game/meta/quests/ReachLevelQuestUI.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace app {

namespace {

// A popup that does not come within this many frames of its errand's press is not coming.
constexpr int MaxWaitFrames = 180;

// Null stands for no manager, no popup controller or no open popup alike; callers treat all three
// as nothing on screen.
quendle::Popup* ActivePopup() {
    const quendle::ControllerManager* locator = quendle::ControllerManager::Instance();
    const quendle::PopupController* popups = locator != nullptr ? locator->PopupController.Get() : nullptr;
    return popups != nullptr ? popups->GetCurrentActivePopup() : nullptr;
}

// The loading screen's fade covers the scene it brings in.
bool ChangingScene() {
    const quendle::ControllerManager* locator = quendle::ControllerManager::Instance();
    const quendle::SceneLoadingController* loader =
        locator != nullptr ? locator->SceneLoadingController.Get() : nullptr;
    return loader != nullptr && loader->IsChangingScene();
}

// An empty reference, a hidden button and a disabled one all count as not pressable.
bool Pressable(const engine::ObjectRef<engine::Button>& button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
}

// A pressable claim button is the only sign used that a quest is complete; the quest's own
// progress is not read.
template <typename QuestUi>
const engine::Button* ClaimableChest(engine::World& world) {
    for (const QuestUi* quest : world.FindObjectsOfType<QuestUi>()) {
        if (Pressable(quest->_claimRewardButton)) {
            return quest->_claimRewardButton.Get();
        }
    }
    return nullptr;
}

}  // namespace

bool AutoplayErrands::InMenu(engine::World& world) {
    quendle::Popup* popup = ActivePopup();
    if (_claiming) {
        // This cast also guarantees the type that AnswerChestPopup then assumes with its
        // static_cast.
        if (popup != nullptr && dynamic_cast<quendle::QuestRewardPopup*>(popup) != nullptr) {
            // Only frames without the chest's popup count towards MaxWaitFrames, so a slow opening
            // cannot end the errand.
            _waitedFrames = 0;
            return AnswerChestPopup(*popup);
        }
        // The chest's popup has closed (or never came): the errand is over.
        if (_chestOpened || ++_waitedFrames >= MaxWaitFrames) {
            _claiming = false;
            _chestOpened = false;
            _waitedFrames = 0;
            return false;
        }
        return true;
    }
    // With another popup open no chest is looked for, since the press would land beneath it.
    return popup == nullptr && ClaimChest(world);
}

// Begins the errand and returns true at once; the popup is answered by later InMenu calls. If the
// press fails, _claiming still holds until the wait runs out on the 180th frame without a popup.
bool AutoplayErrands::ClaimChest(engine::World& world) {
    const engine::Button* chest = ClaimableChest<quendle::ReachLevelQuestUI>(world);
    if (chest == nullptr) {
        chest = ClaimableChest<quendle::DestroyBricksQuestUI>(world);
    }
    if (chest == nullptr) {
        return false;
    }
    engine::Log::Info("Autoplay: claiming a quest chest");
    _claiming = true;
    _waitedFrames = 0;
    Press(chest->GetGameObject());
    return true;
}

bool AutoplayErrands::AnswerChestPopup(quendle::Popup& popup) {
    auto& chest = static_cast<quendle::QuestRewardPopup&>(popup);
    // The chest's button is off while it opens.
    if (!Settled(&popup) || !Pressable(chest._claimRewardButton)) {
        return true;
    }
    // Read before the press, because the press itself may open the chest. Only a change from
    // closed to opened counts as a claim, so the later closing press does not log a second one.
    const bool wasOpened = chest.IsChestOpened();
    // The first press opens the chest, which grants it; the next one closes the popup.
    Press(chest._claimRewardButton->GetGameObject());
    if (!wasOpened && chest.IsChestOpened()) {
        _chestOpened = true;
        engine::Log::Info("Autoplay: claimed a quest chest");
    }
    // The popup object stays the same, so Settled would not restart by itself; this makes the
    // closing press wait its own settle time.
    _popupFrames = 0;
    return true;
}

// Also drops a purchase left unfinished in the previous level, so that its wait and its listener
// do not carry over into this one.
void AutoplayErrands::LevelStarted() {
    _levelServed = false;
    _buying.reset();
    _bought.Disconnect();
    _waitedFrames = 0;
}

bool AutoplayErrands::InLevel(engine::World& world, bool canShoot) {
    quendle::Popup* popup = ActivePopup();
    if (_buying) {
        if (popup != nullptr && dynamic_cast<quendle::BuyPowerUpPopup*>(popup) != nullptr) {
            _waitedFrames = 0;
            return AnswerBuyPopup(*popup);
        }
        // A connected _bought means the buy button was already pressed, so the popup's absence now
        // means the purchase is over and waiting ends at once. Any other popup ends the wait too.
        if (++_waitedFrames < MaxWaitFrames && popup == nullptr && !_bought.IsConnected()) {
            return true;
        }
        // Bought (or the popup never came): the power-up is prepared below when it is in stock.
        _buying.reset();
        _bought.Disconnect();
    }
    // After a purchase _levelServed is still false, so PreparePowerUp runs again and finds the new
    // stock. If no shot is possible yet, that second pass waits for a later frame.
    if (_levelServed || !canShoot || popup != nullptr || ChangingScene()) {
        return false;
    }
    return PreparePowerUp(world);
}

// Serves the first usable power-up that is in stock or affordable. It is called twice when buying:
// once to open the offer and once more to prepare what was bought. While no button is usable,
// _levelServed stays false and the next frame tries again.
bool AutoplayErrands::PreparePowerUp(engine::World& world) {
    const quendle::ControllerManager* locator = quendle::ControllerManager::Instance();
    quendle::PowerUpController* powerUps = locator != nullptr ? locator->PowerUpController.Get() : nullptr;
    const quendle::UserController* user = locator != nullptr ? locator->UserController.Get() : nullptr;
    if (powerUps == nullptr || user == nullptr) {
        return false;
    }
    for (const quendle::PowerUpUI* ui : world.FindObjectsOfType<quendle::PowerUpUI>()) {
        if (!Pressable(ui->_usePowerUpButton) || (ui->_lockImage && ui->_lockImage->ActiveInHierarchy())) {
            continue;
        }
        // The buttons turn on a little after the level starts; the errand waits for them.
        _levelServed = true;
        const auto stock = powerUps->GetAppropriatePowerUpDataFromType(ui->_powerUpType);
        const auto offer = powerUps->GetAppropriatePowerUpConfigFromType(ui->_powerUpType);
        if (!stock || !offer) {
            continue;
        }
        if (stock->powerUpAmount <= 0) {
            if (user->GetGold() < offer->PowerUpRequiredGoldAmount) {
                TakeDebugGold(world);
            }
            // Gold is read again because the debug button may just have added some. If it is still
            // short, the next power-up gets its chance.
            if (user->GetGold() < offer->PowerUpRequiredGoldAmount) {
                continue;
            }
            // Pressing a power-up that is out of stock offers it for gold; the popup is answered
            // once it shows, and the power-up is prepared after it was bought.
            _buying = ui->_powerUpType;
            // Takes back the mark set above, or the pass after the purchase would be skipped.
            _levelServed = false;
            _waitedFrames = 0;
        }
        Press(ui->_usePowerUpButton->GetGameObject());
        // True only when an offer was opened. With stock in hand the press is the whole errand,
        // and the caller may shoot in this same frame.
        return _buying.has_value();
    }
    return false;
}

void AutoplayErrands::TakeDebugGold(engine::World& world) {
    const engine::GameObject* button = engine::WidgetTree::Find(world, DebugGoldPath);
    if (button == nullptr || !button->ActiveInHierarchy()) {
        return;
    }
    engine::Log::Info("Autoplay: gold from the debug panel");
    Press(*button);
}

// Needs _buying to be set, as its name goes into the log lines. True in every case, since the
// errand lasts as long as the popup does.
bool AutoplayErrands::AnswerBuyPopup(quendle::Popup& popup) {
    // Once connected, the press has been made; returning here keeps a popup that is slow to close
    // from being bought from twice.
    if (!Settled(&popup) || _bought.IsConnected()) {
        return true;
    }
    const engine::Button* buy = nullptr;
    for (const engine::Button* button : popup.GetComponentsInChildren<engine::Button>()) {
        if (button->GetGameObject().Name() == "BuyButton") {
            buy = button;
        }
    }
    const quendle::ControllerManager* locator = quendle::ControllerManager::Instance();
    quendle::PowerUpController* powerUps = locator != nullptr ? locator->PowerUpController.Get() : nullptr;
    if (buy == nullptr || powerUps == nullptr) {
        return true;
    }
    const std::string name = quendle::PowerUpController::TypeName(*_buying);
    // Connected before the press so that an event raised during the click is heard. The name is
    // captured by value because the listener outlives this call.
    _bought = powerUps->PowerUpBought.Connect(
        [name](quendle::PowerUpTypes) { engine::Log::Info("Autoplay: bought power-up " + name); });
    engine::Log::Info("Autoplay: buying power-up " + name);
    Press(buy->GetGameObject());
    return true;
}

// Counts its own calls, so it must run once per frame. A different popup restarts the count: the
// first call makes it 1 and the 30th returns true.
bool AutoplayErrands::Settled(quendle::Popup* popup) {
    if (popup != _popup.Get()) {
        _popup = popup;
        _popupFrames = 0;
    }
    return ++_popupFrames >= PopupSettleFrames;
}

// A click that is not handled is only logged; nothing is returned, so callers notice a failure by
// the popup not coming or the state not changing.
void AutoplayErrands::Press(const engine::GameObject& widget) {
    const std::string path = engine::WidgetTree::PathOf(widget);
    if (_engine.Input().Click(path) != engine::InputResult::Handled) {
        engine::Log::Warning("Autoplay: the button " + path + " could not be pressed");
    }
}

}  // namespace app
