/*
 * Builds the starter scene and the menu scene in code: Register ties each scene name to a builder
 * function, which fills the world it is given. BuildStarterScene creates the locator first, has
 * helpers hang controller objects under its root and store references to them in its slots, and
 * lays out the screens last. The order matters in places: the popup controller made by
 * BuildMetaControllers is used again by BuildSocialControllers, and BuildScreens writes into the
 * starter and the configuration made before it. The link to the store page is read from the
 * settings for the level-end popups, the update screen and the menu alike.
 */
#include "game/startup/StartupScenes.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/debug_panel/DebugPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/analytics/adaptors/AnalyticsAdaptorKinds.h"
#include "framework/composition/FrameworkModules.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "game/board/BlockPrefabController.h"
#include "game/core/AudioController.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/debug/DebugOptions.h"
#include "game/gameplay/InLevelPopupContent.h"
#include "game/glue/DynamicLinksController.h"
#include "game/glue/FanOutAnalyticsController.h"
#include "game/glue/GatedAdvertisementController.h"
#include "game/glue/SdkFacebookController.h"
#include "game/glue/SdkTenjinController.h"
#include "game/laser_rush/LaserRushContent.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/match/MatchMakingController.h"
#include "game/match/TutorialController.h"
#include "game/menu/MenuScene.h"
#include "game/meta/levelend/LevelEndContent.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/SettingsController.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/QuestController.h"
#include "game/meta/quests/QuestUiContent.h"
#include "game/meta/quests/RewardController.h"
#include "game/meta/scenes/MetaSceneContent.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/meta/shared_popups/SharedPopupsContent.h"
#include "game/notifications/NotificationController.h"
#include "game/notifications/OneSignalController.h"
#include "game/notifications/PushSettings.h"
#include "game/notifications/RemoteNotificationController.h"
#include "game/purchases/StorePurchaseController.h"
#include "game/purchases/StoreSubscriptionController.h"
#include "game/social/FacebookAlertContent.h"
#include "game/social/FriendsController.h"
#include "game/social/LeaderboardContent.h"
#include "game/social/RankController.h"
#include "game/social/RankInfoPopup.h"
#include "game/social/RankUiContent.h"
#include "game/social/RankingController.h"
#include "game/social/SocialContent.h"
#include "game/social/TournamentContent.h"
#include "game/social/TournamentController.h"
#include "game/social/chat/ChatController.h"
#include "game/social/flags/CountryFlagController.h"
#include "game/social/guild_screens/GuildPopupContent.h"
#include "game/social/guilds/GuildController.h"
#include "game/startup/LoadingUI.h"
#include "game/startup/StarterOptimization.h"
#include "game/startup/StarterSceneController.h"
#include "game/startup/StoreLinks.h"
#include "game/startup/UpdateBlockerUI.h"
#include "game/store/AnalyticsController.h"
#include "game/store/membership/SubscriptionContent.h"
#include "game/store/screens/BackendFreeGoldController.h"
#include "game/store/screens/StoreScreensContent.h"

namespace quendle {
namespace {

// The splash picture's own proportions (a portrait phone picture).
constexpr engine::Vector2 SplashPictureSize{1242.0f, 2688.0f};
// BuildScreens gives the splash image this colour and no sprite, so the splash is a plain area in
// the picture's proportions.
constexpr engine::Color SplashColor{0.09f, 0.11f, 0.22f, 1.0f};
// One badge for each arena of the configuration's table.
constexpr int ArenaBadgeCount = 13;

// A clip is made from its name alone, and the name is what identifies it when it is played: the
// tests look for "Open".
std::shared_ptr<const engine::AudioClip> Clip(std::string name) {
    return std::make_shared<const engine::AudioClip>(std::move(name));
}

// Gives each source a child object of its own, whose name tells the sources apart; the update
// button's test expects "UIAudioSource".
engine::AudioSource& Source(engine::World& world, engine::GameObject& parent, std::string name) {
    return world.CreateObject(std::move(name), &parent).AddComponent<engine::AudioSource>();
}

// Creates the audio controller under the given parent and its four sources one level deeper, under
// the controller's own object, so that they live and persist with it. The locator gets its
// reference last, when the clips and sources are set.
void BuildAudio(engine::World& world, engine::GameObject& parent, ControllerManager& locator) {
    engine::GameObject& object = world.CreateObject("AudioController", &parent);
    AudioController& audio = object.AddComponent<AudioController>();
    audio.AudioBrickHit = Clip("BrickHit");
    audio.AudioLaser = Clip("Laser");
    audio.AudioFail = Clip("Fail");
    audio.AudioWin = Clip("Win");
    audio.AudioOpen = Clip("Open");
    audio.BrickCollectAudioClip = Clip("BrickCollect");
    audio.UIAudioSource = Source(world, object, "UIAudioSource");
    audio.BallAudioSource = Source(world, object, "BallAudioSource");
    audio.MusicAudioSource = Source(world, object, "MusicAudioSource");
    audio.BrickAudioSource = Source(world, object, "BrickAudioSource");
    locator.AudioController = audio;
}

// Returns a copy of the configured link. An empty one is logged as an error but still returned, so
// the scene is built either way and the callers receive an empty string. The link is read again on
// each call, so the error can appear more than once in a run.
std::string StorePageUrl() {
    const std::string& link = engine::Settings::Current<StoreLinks>().updateStorePage;
    if (link.empty()) {
        engine::Log::Error("StarterScene: no \"updateStorePage\" link in config/StoreLinks");
    }
    return link;
}

// Creates a named child of the parent and puts one Controller on it. The reference returned lets a
// caller fill in fields before or after storing it in a locator slot; the controller type has to
// be named in the call, since it cannot be deduced from the arguments.
template <typename Controller>
Controller& AddController(engine::World& world, engine::GameObject& parent, std::string name) {
    return world.CreateObject(std::move(name), &parent).AddComponent<Controller>();
}

// The profile, its backend client, the clocks, the lives, the popups, the scene loader, the
// power-ups, quests and rewards, and the guild and guild chat clients.
void BuildMetaControllers(engine::World& world, engine::GameObject& root, ControllerManager& locator) {
    locator.NetworkController = AddController<NetworkController>(world, root, "NetworkController");
    locator.UserController = AddController<UserController>(world, root, "UserController");
    locator.SyncController = AddController<SyncController>(world, root, "SyncController");
    locator.TimeController = AddController<TimeController>(world, root, "TimeController");
    locator.SettingsController = AddController<SettingsController>(world, root, "SettingsController");
    locator.SessionDataController =
        AddController<SessionDataController>(world, root, "SessionDataController");
    locator.LifeController = AddController<LifeController>(world, root, "LifeController");
    // Kept in a local because the medal sprites have to be set on the concrete controller as well
    // as the reference stored in the locator.
    LaserRushController& laserRush = AddController<LaserRushController>(world, root, "LaserRushController");
    laserRush._laserRushMedalSprites = LaserRushContent::MedalSprites();
    locator.LaserRushController = laserRush;
    // Has to come before the template calls below and before BuildSocialControllers, which both
    // dereference this slot.
    locator.PopupController = MetaSceneContent::AddPopupController(world, root);
    LaserRushContent::AddTemplates(*locator.PopupController);
    // The level-end popups get the same store link as the update screen, passed in as a value at
    // build time.
    LevelEndContent::AddTemplates(*locator.PopupController, StorePageUrl());
    SubscriptionContent::AddTemplates(*locator.PopupController);
    InLevelPopupContent::AddTemplates(*locator.PopupController);
    QuestUiContent::AddTemplates(*locator.PopupController);
    SharedPopupsContent::Register(*locator.PopupController);
    StoreScreensContent::AddTemplates(*locator.PopupController);
    locator.SceneLoadingController = MetaSceneContent::AddSceneLoadingController(world, root);
    locator.PowerUpController = AddController<PowerUpController>(world, root, "PowerUpController");
    locator.QuestController = AddController<QuestController>(world, root, "QuestController");
    locator.RewardController = AddController<RewardController>(world, root, "RewardController");
    // The object is named after the locator's slot, not after the concrete class placed in it; the
    // purchase and free gold controllers below follow the same pattern.
    locator.SubscriptionController =
        AddController<StoreSubscriptionController>(world, root, "SubscriptionController");
    locator.PurchaseController = AddController<StorePurchaseController>(world, root, "PurchaseController");
    locator.FreeGoldController = AddController<BackendFreeGoldController>(world, root, "FreeGoldController");
    locator.MatchMakingController =
        AddController<MatchMakingController>(world, root, "MatchMakingController");
    locator.TutorialController = AddController<TutorialController>(world, root, "TutorialController");
    locator.GuildController = AddController<GuildController>(world, root, "GuildController");
    locator.ChatController = AddController<ChatController>(world, root, "ChatController");
}

// The social network's app events, the install-attribution start-up, the analytics fan-out over
// the phone's services and the framework's tracking, and the ad gates over the framework's ad module.
void BuildGlueControllers(engine::World& world, engine::GameObject& root, ControllerManager& locator) {
    locator.FacebookController = AddController<SdkFacebookController>(world, root, "FacebookController");
    locator.TenjinController = AddController<SdkTenjinController>(world, root, "TenjinController");
    // Has no slot in the locator: it is created for its own work and is not reached through
    // ControllerManager here.
    AddController<DynamicLinksController>(world, root, "DynamicLinksController");
    // The slot takes any AnalyticsController, which is what lets a test put its own recorder in
    // place of this fan-out after the scene is built.
    locator.AnalyticsController =
        AddController<FanOutAnalyticsController>(world, root, "AnalyticsController");
    locator.AdvertisementController =
        AddController<GatedAdvertisementController>(world, root, "AdvertisementController");
}

// The local reminders and the push registration; the push service's ids are settings.
void BuildNotificationControllers(engine::World& world, engine::GameObject& root,
                                  ControllerManager& locator) {
    locator.NotificationController =
        AddController<NotificationController>(world, root, "NotificationController");
    // The two ids are copied from the settings while the scene is being built, so a later change
    // of the settings does not reach this controller by itself.
    OneSignalController& push = AddController<OneSignalController>(world, root, "OneSignalController");
    const PushSettings& settings = engine::Settings::Current<PushSettings>();
    push._oneSignalAppId = settings.appId;
    push._googleSenderId = settings.senderId;
    locator.OneSignalController = push;
    locator.RemoteNotificationController =
        AddController<RemoteNotificationController>(world, root, "RemoteNotificationController");
}

// The flag images' names are lower-case country codes: whatever assets/flags holds has a flag.
std::vector<std::shared_ptr<const engine::Sprite>> FlagSprites() {
    std::vector<std::string> names;
    // With an error code passed in, a folder that is missing or cannot be opened gives an empty
    // range instead of an exception, and the function then returns no flags.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Resources::Root() / "flags", error)) {
        // The comparison is case-sensitive: "de.png" is taken and "de.PNG" is left out.
        if (entry.path().extension() == ".png") {
            names.push_back(entry.path().filename().string());
        }
    }
    // The order in which a directory is listed is unspecified, so sorting gives the same sprite
    // order on each device.
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    for (const std::string& name : names) {
        // The file name is joined to the folder relative to the resource root, for example
        // "flags/de.png".
        sprites.push_back(engine::Sprite::FromAsset("flags/" + name, 48, 32));
    }
    return sprites;
}

// Leaderboards, tournaments, arena ranks and flags, friends and the social login's account alert;
// their rewards go through the meta game's reward controller.
void BuildSocialControllers(engine::World& world, engine::GameObject& root, ControllerManager& locator) {
    locator.RankingController = AddController<RankingController>(world, root, "RankingController");
    locator.TournamentController = AddController<TournamentController>(world, root, "TournamentController");
    RankController& ranks = AddController<RankController>(world, root, "RankController");
    // File numbers start at 1 and list positions at 0: arena_1.png lands at index 0 and
    // arena_13.png at index 12. A change of the count needs a badge file for each new number.
    for (int order = 1; order <= ArenaBadgeCount; ++order) {
        ranks.RankSprites.push_back(
            engine::Sprite::FromAsset("badges/arena_" + std::to_string(order) + ".png", 64, 64));
    }
    locator.RankController = ranks;
    CountryFlagController& flags = AddController<CountryFlagController>(world, root, "CountryFlagController");
    flags.CountryFlagSprites = FlagSprites();
    // Set apart from the list, because FlagSprites holds just what the flags folder contains and
    // this image lies in the ui folder.
    flags.UnknownFlag = engine::Sprite::FromAsset("ui/unknown_flag.png", 48, 32);
    locator.CountryFlagController = flags;
    RankUiContent::RegisterTemplates(world.Templates());
    // The popup controller is given a template name here, not an object. The slot was filled by
    // BuildMetaControllers, which therefore has to run first.
    locator.PopupController->RankInfoPopup = RankInfoPopup::TemplateName;
    GuildPopupContent::Register(*locator.PopupController);
    LeaderboardContent::Register(*locator.PopupController);
    TournamentContent::Register(*locator.PopupController);
    locator.FriendsController = AddController<FriendsController>(world, root, "FriendsController");
    FacebookAlertContent::Register(*locator.PopupController);
    SocialContent::Register(*locator.PopupController);
}

// Creates a named child with a RectTransform and returns the transform, so that callers can size
// it at once and reach the object through GetGameObject to add what it shows.
engine::RectTransform& Widget(engine::World& world, std::string name, engine::GameObject& parent) {
    return world.CreateObject(std::move(name), &parent).AddComponent<engine::RectTransform>();
}

// Builds the full-screen update notice: a black image stretched over the canvas, a message and a
// button that calls the UpdateBlockerUI on the screen object. The whole tree is built first and
// then switched off at its top object, which hides the children with it. The returned object is
// what the configuration switches on.
engine::GameObject& BuildUpdateBlocker(engine::World& world, engine::GameObject& canvas) {
    engine::RectTransform& screen = Widget(world, "UpdateBlocker", canvas);
    screen.StretchToParent();
    screen.GetGameObject().AddComponent<engine::Image>().SetColor(engine::Color::Black());
    UpdateBlockerUI& blocker = screen.GetGameObject().AddComponent<UpdateBlockerUI>();
    // The link is copied into the component now, so the click handler does not depend on the
    // settings being read again.
    blocker.StorePageUrl = StorePageUrl();

    engine::RectTransform& message = Widget(world, "Message", screen.GetGameObject());
    message.SetSizeDelta({900.0f, 300.0f});
    // Half the message's height plus half the button's is 150 + 90 = 240, less than this offset of
    // 300, so the two do not overlap when both are centred on their positions.
    message.SetAnchoredPosition({0.0f, 300.0f});
    engine::Text& messageText = message.GetGameObject().AddComponent<engine::Text>();
    messageText.SetText("A new version of Quendle is available. Please update to keep playing.");
    messageText.SetFontSize(56.0f);
    messageText.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text that is not a raycast target lets pointer input pass to what lies behind it.
    messageText.SetRaycastTarget(false);

    engine::RectTransform& button = Widget(world, "UpdateButton", screen.GetGameObject());
    button.SetSizeDelta({600.0f, 180.0f});
    // Gives the button an area that can be seen and hit. The label on top is no raycast target, so
    // a click on the word still reaches the button.
    button.GetGameObject().AddComponent<engine::Image>();
    engine::RectTransform& label = Widget(world, "Label", button.GetGameObject());
    label.StretchToParent();
    engine::Text& labelText = label.GetGameObject().AddComponent<engine::Text>();
    labelText.SetText("Update");
    labelText.SetFontSize(64.0f);
    labelText.SetAlignment(engine::TextAnchor::MiddleCenter);
    labelText.SetColor(engine::Color::Black());
    labelText.SetRaycastTarget(false);
    // The handler is bound to the component on the screen object, an ancestor of the button, so
    // the two belong to the same tree and go together.
    button.GetGameObject().AddComponent<engine::Button>().OnClick().Add(
        &blocker, &UpdateBlockerUI::OnUpdateButtonClicked);
    // Shown by the configuration when it starts, only when an update is required.
    screen.GetGameObject().SetActive(false);
    return screen.GetGameObject();
}

// Creates the canvas with the splash, the objects that the tween warm-up animates and the update
// screen, and wires them into the starter and the configuration. The order in which children are
// added to the canvas decides what covers what, so a new widget has to be inserted at the right
// place and not simply appended.
void BuildScreens(engine::World& world, StarterSceneController& starter, ConfigController& config) {
    engine::GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::RectTransform* canvasRect = canvasObject.GetComponent<engine::RectTransform>();
    // The canvas may already have brought a RectTransform along; one is added only when it has
    // not, so the object does not end up with two.
    if (canvasRect == nullptr) {
        canvasRect = &canvasObject.AddComponent<engine::RectTransform>();
    }

    // Back to front: the warm-up's samples, the splash, then the update screen over both.
    StarterOptimization& warmUp =
        world.CreateObject("StarterOptimization").AddComponent<StarterOptimization>();
    // This sample and TweenSample4 hang under the warm-up's own object, as they need no
    // RectTransform; the others are widgets and go on the canvas.
    warmUp.TweenSample = world.CreateObject("TweenSample", &warmUp.GetGameObject());
    engine::RectTransform& sample2 = Widget(world, "TweenSample2", canvasObject);
    warmUp.TweenSample2 = sample2;
    engine::Image& sample3 =
        Widget(world, "TweenSample3", canvasObject).GetGameObject().AddComponent<engine::Image>();
    // The sample is there to be animated and must not catch pointer input.
    sample3.SetRaycastTarget(false);
    warmUp.TweenSample3 = sample3;
    warmUp.TweenSample4 =
        world.CreateObject("TweenSample4", &warmUp.GetGameObject()).AddComponent<engine::SpriteRenderer>();
    warmUp.TweenSample5 = Widget(world, "TweenSample5", canvasObject);
    engine::RectTransform& splash = Widget(world, "SplashImage", canvasObject);
    // A starting size that carries the picture's proportions. LoadingUI fits it to the canvas
    // later, keeping the ratio of 1242 to 2688.
    splash.SetSizeDelta(SplashPictureSize);
    splash.GetGameObject().AddComponent<engine::Image>().SetColor(SplashColor);
    // A child of the splash, so it moves with it, and drawn over it.
    engine::RectTransform& title = Widget(world, "Title", splash.GetGameObject());
    title.SetSizeDelta({900.0f, 240.0f});
    engine::Text& titleText = title.GetGameObject().AddComponent<engine::Text>();
    titleText.SetText("Quendle");
    titleText.SetFontSize(160.0f);
    titleText.SetAlignment(engine::TextAnchor::MiddleCenter);
    titleText.SetRaycastTarget(false);
    // Sits on the canvas object and is handed both rectangles it works with: the area to cover and
    // the picture to fit.
    LoadingUI& loading = canvasObject.AddComponent<LoadingUI>();
    loading.Canvas = canvasRect;
    loading.SplashImage = splash;
    starter.LoadingUI = loading;

    // Added last, so that the blocker covers the splash once the configuration switches it on.
    config.UpdateBlocker = BuildUpdateBlocker(world, canvasObject);
}

}  // namespace

// Makes the scenes known to a scene manager without building them. The checks leave an existing
// registration of the starter or menu name in place, so calling this again, or after another
// builder was registered under one of the names, does not replace it. Each engine has its own
// scene manager and needs its own call.
void StartupScenes::Register(engine::SceneManager& scenes) {
    MetaSceneContent::RegisterTransitionScenes(scenes);
    if (!scenes.IsRegistered(StarterSceneName)) {
        scenes.Register(std::string(StarterSceneName), &BuildStarterScene);
    }
    if (!scenes.IsRegistered(MenuSceneName)) {
        scenes.Register(std::string(MenuSceneName), &BuildMenuScene);
    }
}

// Fills the world with the whole starter scene. Components are added and wired while building; the
// tests count the start sequence from the first frame stepped afterwards, so references set late
// in this function are in place by then.
void StartupScenes::BuildStarterScene(engine::World& world) {
    engine::GameObject& root = world.CreateObject("ControllerManager");
    ControllerManager& locator = root.AddComponent<ControllerManager>();
    // The framework's host and its objects sit beside the controllers, persistent on their own.
    norvo::NorvoSceneOptions framework;
    framework.extraInstallers = norvo::FrameworkModuleInstallers(norvo::AnalyticsAdaptorKindsOfThisBuild());
    // The options are moved into the call and must not be used after it.
    locator.NorvoGameManager = norvo::NorvoFrameworkScene::Build(world, std::move(framework));
    ConfigController& config = world.CreateObject("ConfigController", &root).AddComponent<ConfigController>();
    // The locator and its analytics are looked up when the report fires, seconds later, not
    // captured now. The scene may have changed or the analytics been replaced by then; if either
    // is gone, the segment is dropped without a log line.
    config.SegmentReport = [](int segment) {
        ControllerManager* current = ControllerManager::Instance();
        if (current != nullptr && current->AnalyticsController) {
            current->AnalyticsController->SendSegment(segment);
        }
    };
    locator.ConfigController = config;
    BuildAudio(world, root, locator);
    // The block templates are read once for the run; every level's field takes them from here.
    locator.BlockPrefabController =
        AddController<BlockPrefabController>(world, root, "BlockPrefabController");
    // Has to run before BuildSocialControllers, which registers its popups with the popup
    // controller created here.
    BuildMetaControllers(world, root, locator);
    BuildGlueControllers(world, root, locator);
    BuildNotificationControllers(world, root, locator);
    BuildSocialControllers(world, root, locator);
    device::DebugPanel::Build(world, DebugOptions::Entries());

    // Created outside the locator's root, so it does not persist with the controllers: once the
    // menu is loaded, the tests find no StarterSceneController in the world.
    StarterSceneController& starter =
        world.CreateObject("StarterSceneController").AddComponent<StarterSceneController>();
    // Comes last because it sets the starter's LoadingUI and the configuration's UpdateBlocker, so
    // both have to exist.
    BuildScreens(world, starter, config);
}

void StartupScenes::BuildMenuScene(engine::World& world) {
    // The link is read when the menu is built, so a menu loaded again picks up the settings of
    // that moment.
    MenuScene::Build(world, StorePageUrl());
}

}  // namespace quendle
