#pragma once

#include <string_view>

#include "engine/ambient/Ambient.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace norvo {
class NorvoGameManager;
}

namespace quendle {

class AnalyticsController;
class FacebookController;
class UserController;
class MatchMakingController;
class NetworkController;
class SyncController;
class RankingController;
class TournamentController;
class GuildController;
class ConfigController;
class SceneLoadingController;
class AudioController;
class SettingsController;
class NotificationController;
class PopupController;
class AdvertisementController;
class PurchaseController;
class CountryFlagController;
class RankController;
class TimeController;
class FriendsController;
class TutorialController;
class BlockPrefabController;
class SessionDataController;
class PowerUpController;
class LifeController;
class QuestController;
class RewardController;
class RemoteNotificationController;
class TenjinController;
class SubscriptionController;
class FreeGoldController;
class LaserRushController;
class OneSignalController;
class ChatController;

// The one place where the game's controllers are found. It sits in "StarterScene" with the
// controllers, which the scene's builder puts on its object (or under it) and references here;
// the registered locator's object survives scene loads, so the controllers live as long as it.
// Fields that a build has no controller for stay empty.
class ControllerManager final : public engine::Component {
public:
    // Screens this wide or wider render at 75 % of each side.
    static constexpr int ResolutionCutMinimumWidth = 1000;
    static constexpr double ResolutionCutFactor = 0.75;
    static constexpr int TargetFrameRate = 60;

    // The registered locator; null before the first one wakes and once it is destroyed.
    static ControllerManager* Instance() { return _instance.Get().Get(); }

    engine::ObjectRef<::norvo::NorvoGameManager> NorvoGameManager;
    engine::ObjectRef<::quendle::AnalyticsController> AnalyticsController;
    engine::ObjectRef<::quendle::FacebookController> FacebookController;
    engine::ObjectRef<::quendle::UserController> UserController;
    engine::ObjectRef<::quendle::MatchMakingController> MatchMakingController;
    engine::ObjectRef<::quendle::NetworkController> NetworkController;
    engine::ObjectRef<::quendle::SyncController> SyncController;
    engine::ObjectRef<::quendle::RankingController> RankingController;
    engine::ObjectRef<::quendle::TournamentController> TournamentController;
    engine::ObjectRef<::quendle::GuildController> GuildController;
    engine::ObjectRef<::quendle::ConfigController> ConfigController;
    engine::ObjectRef<::quendle::SceneLoadingController> SceneLoadingController;
    engine::ObjectRef<::quendle::AudioController> AudioController;
    engine::ObjectRef<::quendle::SettingsController> SettingsController;
    engine::ObjectRef<::quendle::NotificationController> NotificationController;
    engine::ObjectRef<::quendle::PopupController> PopupController;
    engine::ObjectRef<::quendle::AdvertisementController> AdvertisementController;
    engine::ObjectRef<::quendle::PurchaseController> PurchaseController;
    engine::ObjectRef<::quendle::CountryFlagController> CountryFlagController;
    engine::ObjectRef<::quendle::RankController> RankController;
    engine::ObjectRef<::quendle::TimeController> TimeController;
    engine::ObjectRef<::quendle::FriendsController> FriendsController;
    engine::ObjectRef<::quendle::TutorialController> TutorialController;
    engine::ObjectRef<::quendle::BlockPrefabController> BlockPrefabController;
    engine::ObjectRef<::quendle::SessionDataController> SessionDataController;
    engine::ObjectRef<::quendle::PowerUpController> PowerUpController;
    engine::ObjectRef<::quendle::LifeController> LifeController;
    engine::ObjectRef<::quendle::QuestController> QuestController;
    engine::ObjectRef<::quendle::RewardController> RewardController;
    engine::ObjectRef<::quendle::RemoteNotificationController> RemoteNotificationController;
    engine::ObjectRef<::quendle::TenjinController> TenjinController;
    engine::ObjectRef<::quendle::SubscriptionController> SubscriptionController;
    engine::ObjectRef<::quendle::FreeGoldController> FreeGoldController;
    engine::ObjectRef<::quendle::LaserRushController> LaserRushController;
    engine::ObjectRef<::quendle::OneSignalController> OneSignalController;
    engine::ObjectRef<::quendle::ChatController> ChatController;

    void Awake() override;

    // Loads "StarterScene" afresh through the engine (no fading loader) and destroys this
    // locator's object, so the new scene brings up a new locator and new controllers.
    void RestartGame();

private:
    void ApplyDisplaySettings();

    static inline engine::Ambient<engine::ObjectRef<ControllerManager>> _instance;
};

}  // namespace quendle
