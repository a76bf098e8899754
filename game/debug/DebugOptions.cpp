/*
 * Turns the entries of a debug panel into calls on the game's controllers. Entries lists the
 * options as values, flags and buttons, each holding pointers to the static methods here. When one
 * is used, its method looks the controller up in the ControllerManager at that moment; if the
 * locator or the controller is missing, an action does nothing and a getter answers 0 or false.
 * Two options work on the engine's preferences instead and need no controller. Nothing is
 * remembered between calls.
 */
#include "game/debug/DebugOptions.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/ControllerManager.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/notifications/NotificationController.h"
#include "game/notifications/RemoteNotificationController.h"
#include "game/records/PowerUpTypes.h"
#include "game/records/ProductTypes.h"
#include "game/records/RankingTypes.h"
#include "game/records/SubscriptionTypes.h"
#include "game/social/RankingController.h"
#include "game/store/AdvertisementController.h"
#include "game/store/PurchaseController.h"

namespace quendle {
namespace {

constexpr int PowerUpDebugStock = 100;
// 24 * 60 * 60, the step by which the tournament's end is moved, which counts that timestamp in
// seconds.
constexpr int DaySeconds = 86400;

// The slot is a pointer to a member of the locator, so one function serves all the controllers. It
// gives null both without a locator and for an empty slot, so callers have to test the result.
// Looking it up at each use avoids holding a pointer to a controller that has since gone.
template <class Controller>
Controller* Find(engine::ObjectRef<Controller> ControllerManager::*slot) {
    ControllerManager* locator = ControllerManager::Instance();
    return locator != nullptr ? (locator->*slot).Get() : nullptr;
}

UserController* Profile() {
    return Find(&ControllerManager::UserController);
}

LifeController* Lives() {
    return Find(&ControllerManager::LifeController);
}

// Sets the same amount for the listed types, replacing what the user had, so pressing a button
// twice does not add up.
void SetPowerUps(int amount) {
    if (UserController* user = Profile()) {
        // A type that is not in this list keeps its amount; a new power-up has to be added here
        // for both the full and the reset button to cover it.
        for (PowerUpTypes type :
             {PowerUpTypes::Thunder, PowerUpTypes::DoubleBalls, PowerUpTypes::RandomLaser}) {
            user->SetPowerUpAmount(type, amount);
        }
    }
}

// Reads the whole record, changes only its end and writes it back, so the other members survive.
// With reset the end becomes 0; otherwise it moves one day on, from 1000 to 87400 for example.
void ShiftTournamentEnd(bool reset) {
    UserController* user = Profile();
    if (user == nullptr) {
        return;
    }
    // A user without tournament data gets a default record here, which is then stored, so pressing
    // either button also creates the data.
    TournamentDataDTO data = user->GetTournamentData().value_or(TournamentDataDTO{});
    data.endTimestamp = reset ? 0 : data.endTimestamp + DaySeconds;
    user->SetTournamentData(data);
}

// The switch has no default, so a compiler that warns about unhandled enum values points out a
// type added later. A value outside the enum ends at "Unknown".
const char* NameOf(SubscriptionTypes type) {
    switch (type) {
        case SubscriptionTypes::None:
            return "None";
        case SubscriptionTypes::SubscriptionWeeklyCheap:
            return "SubscriptionWeeklyCheap";
        case SubscriptionTypes::SubscriptionMonthlyCheap:
            return "SubscriptionMonthlyCheap";
        case SubscriptionTypes::SubscriptionYearlyCheap:
            return "SubscriptionYearlyCheap";
        case SubscriptionTypes::SubscriptionWeeklyExpensive:
            return "SubscriptionWeeklyExpensive";
        case SubscriptionTypes::SubscriptionMonthlyExpensive:
            return "SubscriptionMonthlyExpensive";
        case SubscriptionTypes::SubscriptionYearlyExpensive:
            return "SubscriptionYearlyExpensive";
    }
    return "Unknown";
}

}  // namespace

// A result of 0 can also mean that there is no profile.
int DebugOptions::UserLevel() {
    const UserController* user = Profile();
    return user != nullptr ? user->GetUserLevel() : 0;
}

// Without a profile the entered level is dropped, and the next read gives 0 again.
void DebugOptions::SetUserLevel(int level) {
    if (UserController* user = Profile()) {
        user->SetUserLevel(level);
    }
}

int DebugOptions::UserHighScore() {
    const UserController* user = Profile();
    return user != nullptr ? user->GetUserHighScore() : 0;
}

void DebugOptions::SetUserHighScore(int score) {
    if (UserController* user = Profile()) {
        user->SetUserHighScore(score);
    }
}

// True means that the ads are removed, and the setter takes its value in the same sense. False is
// also the answer without a profile.
bool DebugOptions::UserShowAds() {
    const UserController* user = Profile();
    return user != nullptr && user->IsAdsRemoved();
}

void DebugOptions::SetUserShowAds(bool removed) {
    if (UserController* user = Profile()) {
        user->SetAdsRemoved(removed);
    }
}

// The same sense as UserShowAds, but for the separate flag that belongs to subscriptions; changing
// one of the two here does not write the other.
bool DebugOptions::UserShowAdsSubscription() {
    const UserController* user = Profile();
    return user != nullptr && user->IsAdsRemovedSubscription();
}

void DebugOptions::SetUserShowAdsSubscription(bool removed) {
    if (UserController* user = Profile()) {
        user->SetAdsRemovedSubscription(removed);
    }
}

int DebugOptions::BrickAmountDelta() {
    const UserController* user = Profile();
    return user != nullptr ? user->GetBrickAmountDelta() : 0;
}

// The entered number goes to AddBrickAmountDelta as an amount to add, unlike the other values
// here, which are handed to a plain setter.
void DebugOptions::SetBrickAmountDelta(int added) {
    if (UserController* user = Profile()) {
        user->AddBrickAmountDelta(added);
    }
}

void DebugOptions::FullPowerup() {
    SetPowerUps(PowerUpDebugStock);
}

void DebugOptions::ResetPowerup() {
    SetPowerUps(0);
}

// Adds to the gold the user has, while ResetGold sets it outright.
void DebugOptions::Add1000Gold() {
    if (UserController* user = Profile()) {
        user->AddGold(1000);
    }
}

void DebugOptions::ResetGold() {
    if (UserController* user = Profile()) {
        user->SetGold(0);
    }
}

// Only reports: the type goes to the log as a warning and nothing is changed. Without a profile no
// line appears at all.
void DebugOptions::GetUserSubscriptionType() {
    if (const UserController* user = Profile()) {
        engine::Log::Warning(std::string("Subscription Type -> ") + NameOf(user->GetSubscriptionType()));
    }
}

void DebugOptions::GetSubscriptionRewardsClaimTimestamp() {
    if (const UserController* user = Profile()) {
        engine::Log::Warning(std::to_string(user->GetSubscriptionRewardsClaimTimestamp()));
    }
}

void DebugOptions::ResetSubscriptionRewardsClaimTimestamp() {
    if (UserController* user = Profile()) {
        user->SetSubscriptionRewardsClaimTimestamp(0);
    }
}

// Writes the preference straight under its key, so this works in a scene without controllers. The
// key is plain text, and a misspelling would store a second value without any error.
void DebugOptions::ResetLastShowSubscriptionBasicOfferPopupTime() {
    engine::Preferences::Current().SetInt("LastShowSubscriptionBasicOfferPopupTime", 0);
}

// The life options from here to InfiniteLife go through LifeController and not straight to the
// profile, so the rules it applies to lives hold for them too.
void DebugOptions::EarnLife() {
    if (LifeController* lives = Lives()) {
        lives->EarnLife(1);
    }
}

void DebugOptions::LooseLife() {
    if (LifeController* lives = Lives()) {
        lives->LooseLife(1);
    }
}

void DebugOptions::FullLife() {
    if (LifeController* lives = Lives()) {
        lives->FullLife();
    }
}

void DebugOptions::InfiniteLife() {
    if (LifeController* lives = Lives()) {
        lives->InfiniteLifeWithFullLife(5);
    }
}

// Clears the timestamp in the profile itself, so unlike InfiniteLife it needs the UserController
// and not the LifeController.
void DebugOptions::ResetInfiniteLife() {
    if (UserController* user = Profile()) {
        user->SetInfiniteLifeTimestamp(0);
    }
}

// Deletes every stored preference, not just the one written in this file. Values that controllers
// already hold in memory are not touched from here.
void DebugOptions::ClearPlayerPrefs() {
    engine::Preferences::Current().DeleteAll();
}

// Writes the same status as SubscriptionPopupAB, so the last of the two to be pressed counts.
void DebugOptions::ControlGroup() {
    if (UserController* user = Profile()) {
        user->SetBrickPopupABStatus(-1);
    }
}

void DebugOptions::SubscriptionPopupAB() {
    if (UserController* user = Profile()) {
        user->SetBrickPopupABStatus(1);
    }
}

void DebugOptions::UnlimitedRewarded() {
    if (SessionDataController* session = Find(&ControllerManager::SessionDataController)) {
        session->SetWarningUnlimitedRewarded(23);
    }
}

void DebugOptions::GetAllLeaderboards() {
    if (RankingController* ranking = Find(&ControllerManager::RankingController)) {
        // The callback looks at none of its arguments, so the log line tells that it was called
        // and not how the request went. It captures nothing, so it stays valid however late it
        // runs.
        ranking->GetAllRanking(RankingTypes::All,
                               [](RankingTypes, bool, const RankingController::RankingMap*) {
                                   engine::Log::Info("Get All Leaderboards Completed");
                               });
    }
}

void DebugOptions::ResetTournamentTime() {
    ShiftTournamentEnd(true);
}

void DebugOptions::Add1DayTournamentTime() {
    ShiftTournamentEnd(false);
}

void DebugOptions::ResetServerTime() {
    if (TimeController* time = Find(&ControllerManager::TimeController)) {
        time->ResetServerOffset();
    }
}

void DebugOptions::RegisterRemoteNotification() {
    if (RemoteNotificationController* remote = Find(&ControllerManager::RemoteNotificationController)) {
        remote->RegisterRemoteNotification();
    }
}

void DebugOptions::TestNotification() {
    if (NotificationController* notifications = Find(&ControllerManager::NotificationController)) {
        notifications->SetLifeFullNotification(10);
    }
}

// Hands a weekly subscription product to the purchase code itself; nothing here simulates the
// store.
void DebugOptions::TestSubscription() {
    if (PurchaseController* purchases = Find(&ControllerManager::PurchaseController)) {
        purchases->BuyProduct(ProductTypes::SubscriptionPackWeekly1);
    }
}

void DebugOptions::DecreaseAdLimit() {
    if (AdvertisementController* ads = Find(&ControllerManager::AdvertisementController)) {
        ads->DecreaseRewardedVideoLimit();
    }
}

// Asks for one step per press. No upper limit is checked here, so that is left to
// LaserRushController.
void DebugOptions::RaiseLaserRushTier() {
    if (LaserRushController* rush = Find(&ControllerManager::LaserRushController)) {
        rush->RaiseLaserRushTier();
    }
}

void DebugOptions::ResetLaserRushTier() {
    if (LaserRushController* rush = Find(&ControllerManager::LaserRushController)) {
        rush->ResetLaserRushTier();
    }
}

// Builds a new list at each call. Names are literals and handlers are pointers to static
// functions, so an entry refers to nothing that can go out of scope.
std::vector<device::DebugPanelEntry> DebugOptions::Entries() {
    using Kind = device::DebugPanelEntry::Kind;
    // The three makers fill the entry by position: name, kind, read and write for a number, read
    // and write for a flag, press for a button. Pointers of the other kinds stay null, so the kind
    // tells which ones may be called. A change to the order of the entry's members has to be
    // followed in all three.
    const auto value = [](const char* name, int (*read)(), void (*write)(int)) {
        return device::DebugPanelEntry{name, Kind::Int, read, write, nullptr, nullptr, nullptr};
    };
    const auto flag = [](const char* name, bool (*read)(), void (*write)(bool)) {
        return device::DebugPanelEntry{name, Kind::Bool, nullptr, nullptr, read, write, nullptr};
    };
    const auto button = [](const char* name, void (*press)()) {
        return device::DebugPanelEntry{name, Kind::Button, nullptr, nullptr, nullptr, nullptr, press};
    };
    // A new option needs a line here as well as its method, since nothing else in this file puts
    // it in the list.
    return {
        value("UserLevel", &UserLevel, &SetUserLevel),
        value("UserHighScore", &UserHighScore, &SetUserHighScore),
        flag("UserShowAds", &UserShowAds, &SetUserShowAds),
        flag("UserShowAdsSubscription", &UserShowAdsSubscription, &SetUserShowAdsSubscription),
        value("BrickAmountDelta", &BrickAmountDelta, &SetBrickAmountDelta),
        button("FullPowerup", &FullPowerup),
        button("ResetPowerup", &ResetPowerup),
        button("Add1000Gold", &Add1000Gold),
        button("ResetGold", &ResetGold),
        button("GetUserSubscriptionType", &GetUserSubscriptionType),
        button("GetSubscriptionRewardsClaimTimestamp", &GetSubscriptionRewardsClaimTimestamp),
        button("ResetSubscriptionRewardsClaimTimestamp", &ResetSubscriptionRewardsClaimTimestamp),
        button("ResetLastShowSubscriptionBasicOfferPopupTime", &ResetLastShowSubscriptionBasicOfferPopupTime),
        button("EarnLife", &EarnLife),
        button("LooseLife", &LooseLife),
        button("FullLife", &FullLife),
        button("InfiniteLife", &InfiniteLife),
        button("ResetInfiniteLife", &ResetInfiniteLife),
        button("ClearPlayerPrefs", &ClearPlayerPrefs),
        button("ControlGroup", &ControlGroup),
        button("SubscriptionPopupAB", &SubscriptionPopupAB),
        button("UnlimitedRewarded", &UnlimitedRewarded),
        button("GetAllLeaderboards", &GetAllLeaderboards),
        button("ResetTournamentTime", &ResetTournamentTime),
        button("Add1DayTournamentTime", &Add1DayTournamentTime),
        button("ResetServerTime", &ResetServerTime),
        button("RegisterRemoteNotification", &RegisterRemoteNotification),
        button("TestNotification", &TestNotification),
        button("TestSubscription", &TestSubscription),
        button("DecreaseAdLimit", &DecreaseAdLimit),
        button("RaiseLaserRushTier", &RaiseLaserRushTier),
        button("ResetLaserRushTier", &ResetLaserRushTier),
    };
}

}  // namespace quendle
