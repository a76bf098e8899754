/*
 * Applies the rules for stocking, spending and buying power-ups, with prices and unlock levels
 * from checked settings rows and counts from the user's profile. Awake loads the rows and Start
 * fetches the peer controllers; until then the operations refuse with a warning. Each operation
 * changes the profile first and raises its event afterwards, so listeners read the new counts.
 * When stock or gold is short, control passes to the popup controller, which closes the current
 * popup before the next one opens.
 */
#include "game/meta/powerups/PowerUpController.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/BuyPowerUpPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/store/AnalyticsController.h"

namespace quendle {
namespace {

// The type comes from settings data as a number, so it can hold a value that matches no
// enumerator, such as 9.
bool IsKnownType(PowerUpTypes type) {
    return type == PowerUpTypes::Thunder || type == PowerUpTypes::DoubleBalls ||
           type == PowerUpTypes::RandomLaser;
}

}  // namespace

std::string PowerUpController::TypeName(PowerUpTypes type) {
    switch (type) {
        case PowerUpTypes::Thunder:
            return "Thunder";
        case PowerUpTypes::DoubleBalls:
            return "DoubleBalls";
        case PowerUpTypes::RandomLaser:
            return "RandomLaser";
    }
    return std::to_string(static_cast<int>(type));
}

std::vector<PowerUpConfig> PowerUpController::UsableRows(const PowerUpConfigList& list,
                                                         std::string_view source) {
    std::vector<PowerUpConfig> usable;
    std::set<PowerUpTypes> seen;
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const PowerUpConfig& row = list.rows[i];
        std::string problem;
        // Only the first problem of a row is reported, because the checks form one else-if chain.
        if (!IsKnownType(row.PowerUpType)) {
            problem = "unknown power-up type " + std::to_string(static_cast<int>(row.PowerUpType));
        } else if (seen.contains(row.PowerUpType)) {
            problem = TypeName(row.PowerUpType) + " is given twice";
        } else if (row.PowerUpRequiredGoldAmount < 0) {
            problem = "negative PowerUpRequiredGoldAmount";
        } else if (row.PowerUpRequiredLevelToOpen < 1) {
            problem = "PowerUpRequiredLevelToOpen below 1";
        }
        if (!problem.empty()) {
            engine::Log::Error(std::string(source) + ": rows[" + std::to_string(i) + "]: " + problem +
                               "; the row is left out");
            continue;
        }
        // Only accepted rows count as seen. A Thunder row priced -5 followed by one priced 10
        // therefore keeps the second instead of calling it a duplicate.
        seen.insert(row.PowerUpType);
        usable.push_back(row);
    }
    return usable;
}

void PowerUpController::Awake() {
    const engine::SettingsFile file = engine::Settings::File();
    // The source text serves the error lines only: it names the settings file when that file has a
    // PowerUpConfig member, otherwise the asset.
    const std::string source = file.Member(PowerUpConfigList::SettingsName) != nullptr
                                   ? std::string(file.Source()) + " PowerUpConfig"
                                   : std::string("Settings asset config/PowerUpConfig.json");
    SetPowerUpConfigList(engine::Settings::Current<PowerUpConfigList>(), source);
}

void PowerUpController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _analyticsController = locator->AnalyticsController;
    }
}

void PowerUpController::SetPowerUpConfigList(const PowerUpConfigList& list, std::string_view source) {
    _powerUpConfigList = UsableRows(list, source);
    // A type whose row was refused is missing as well, so it gets two error lines: one for the row
    // and one here.
    for (PowerUpTypes type : {PowerUpTypes::Thunder, PowerUpTypes::DoubleBalls, PowerUpTypes::RandomLaser}) {
        if (!GetAppropriatePowerUpConfigFromType(type)) {
            engine::Log::Error(std::string(source) + ": no row for " + TypeName(type) + "; it stays locked");
        }
    }
}

// Logs, for example, "Power Up Not Available -> Thunder".
void PowerUpController::Warn(std::string_view message, PowerUpTypes powerUpType) const {
    _logController.Log(velto::VeltoLogLevels::Warning, std::string(message) + " -> " + TypeName(powerUpType));
}

bool PowerUpController::HasProfileEntry(PowerUpTypes powerUpType) const {
    return GetAppropriatePowerUpDataFromType(powerUpType).has_value();
}

// Takes nothing from the stock; it only announces that the power-up may be applied. The count
// drops later, in UsePowerUp.
void PowerUpController::PreparePowerUp(PowerUpTypes powerUpType) {
    const std::optional<PowerUpDTO> data = GetAppropriatePowerUpDataFromType(powerUpType);
    if (!data) {
        Warn("Power Up Not Available", powerUpType);
        return;
    }
    if (data->powerUpAmount > 0) {
        PowerUpPrepared.Invoke(powerUpType);
        return;
    }
    Warn("Power Up Amount Insufficient", powerUpType);
    // The callback may run after this call has returned, so it captures a copy of the reference
    // rather than this or a raw pointer, and resolves it again before use.
    const engine::ObjectRef<PopupController> popups = _popupController;
    if (PopupController* controller = popups.Get()) {
        controller->CloseActivePopup(false, [popups, powerUpType] {
            if (PopupController* open = popups.Get()) {
                open->ShowBuyPowerUpPopup(std::make_shared<BuyPowerUpPopupArgs>(powerUpType));
            }
        });
    }
}

// Tests for a profile entry but not for stock, so call it only after PreparePowerUp has raised
// PowerUpPrepared.
void PowerUpController::UsePowerUp(PowerUpTypes powerUpType) {
    UserController* user = _userController.Get();
    if (user == nullptr || !HasProfileEntry(powerUpType)) {
        Warn("Power Up Not Available", powerUpType);
        return;
    }
    user->DecreasePowerUpAmount(powerUpType, 1);
    user->IncreasePowerUpUsageAmount(powerUpType, 1);
    PowerUpUsed.Invoke(powerUpType);
    if (AnalyticsController* analytics = _analyticsController.Get()) {
        analytics->SendUsePowerupEvent(powerUpType);
    }
}

// Ends in one of three ways: refused with a warning, bought with gold, or sent to the store
// without any change to the profile.
void PowerUpController::BuyPowerUp(PowerUpTypes powerUpType) {
    UserController* user = _userController.Get();
    const std::optional<PowerUpConfig> config = GetAppropriatePowerUpConfigFromType(powerUpType);
    if (user == nullptr || !HasProfileEntry(powerUpType) || !config) {
        // A type without a configuration row has no price, so it cannot be bought.
        Warn("Power Up Not Available", powerUpType);
        return;
    }
    // Gold equal to the price is enough: at a price of 50, 50 gold buys and leaves 0, while 49
    // leads to the store.
    if (user->GetGold() >= config->PowerUpRequiredGoldAmount) {
        // Price and goods go into one save, so a stored profile cannot show one without the other.
        // The lambda refers to the local config and so must run before this function returns.
        user->InOneSave([user, &config, powerUpType] {
            user->ConsumeGold(config->PowerUpRequiredGoldAmount);
            user->IncreasePowerUpAmount(powerUpType, GameConstants::TOKEN_POWER_UP_BUY_AMOUNT);
        });
        PowerUpBought.Invoke(powerUpType);
        return;
    }
    Warn("Power Up Required Gold Amount Insufficient", powerUpType);
    const engine::ObjectRef<PopupController> popups = _popupController;
    PopupController* controller = popups.Get();
    if (controller == nullptr) {
        return;
    }
    // Becomes the store's close action, so the purchase popup comes back for the same type whether
    // or not the player got more gold. No purchase is retried here.
    const auto reopen = [popups, powerUpType] {
        if (PopupController* open = popups.Get()) {
            open->ShowBuyPowerUpPopup(std::make_shared<BuyPowerUpPopupArgs>(powerUpType));
        }
    };
    controller->CloseActivePopup(false, [popups, reopen] {
        if (PopupController* open = popups.Get()) {
            open->ShowStorePopup(
                std::make_shared<StorePopupArgs>(ShowStoreLocations::PowerUp, nullptr, nullptr, reopen));
        }
    });
}

// Needs no configuration row, since no price is read. It raises the same event as a paid purchase,
// so an open purchase popup for this type closes too.
void PowerUpController::BuyPowerUpWithoutGold(PowerUpTypes powerUpType, int increasePowerUpAmount) {
    UserController* user = _userController.Get();
    if (user == nullptr || !HasProfileEntry(powerUpType)) {
        Warn("Power Up Not Available", powerUpType);
        return;
    }
    user->IncreasePowerUpAmount(powerUpType, increasePowerUpAmount);
    PowerUpBought.Invoke(powerUpType);
}

std::vector<PowerUpTypes> PowerUpController::GetUnlockedPowerUpTypesList() const {
    std::vector<PowerUpTypes> unlocked;
    const UserController* user = _userController.Get();
    if (user == nullptr) {
        return unlocked;
    }
    const int level = user->GetUserLevel();
    for (const PowerUpConfig& row : _powerUpConfigList) {
        // The unlock level itself counts: a row with level 5 is unlocked at 5 and locked at 4.
        if (level >= row.PowerUpRequiredLevelToOpen) {
            unlocked.push_back(row.PowerUpType);
        }
    }
    return unlocked;
}

// Returns a copy of the row, or nullopt when the type has no usable row. At most one row can
// match, because UsableRows refuses duplicates.
std::optional<PowerUpConfig> PowerUpController::GetAppropriatePowerUpConfigFromType(
    PowerUpTypes powerUpType) const {
    const auto found =
        std::find_if(_powerUpConfigList.begin(), _powerUpConfigList.end(),
                     [powerUpType](const PowerUpConfig& row) { return row.PowerUpType == powerUpType; });
    if (found == _powerUpConfigList.end()) {
        return std::nullopt;
    }
    return *found;
}

// Returns a copy of the profile entry, so a result kept across a change of the profile shows the
// old count. An entry with amount 0 is still a value; nullopt means no entry or no user
// controller.
std::optional<PowerUpDTO> PowerUpController::GetAppropriatePowerUpDataFromType(
    PowerUpTypes powerUpType) const {
    const UserController* user = _userController.Get();
    if (user == nullptr) {
        return std::nullopt;
    }
    const std::vector<PowerUpDTO>& list = user->GetPowerUpList();
    const auto found = std::find_if(list.begin(), list.end(), [powerUpType](const PowerUpDTO& entry) {
        return entry.powerUpType == powerUpType;
    });
    if (found == list.end()) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace quendle
