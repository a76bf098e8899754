/*
 * Runs the UI side of the framework: it passes UI events to subscribers, opens consent pop-ups,
 * switches panels by game state and forwards score and reward calls to the registered screens.
 * Initialize prepares the event and name tables, then waits for the initialization step.
 * OnModulesLoaded does the rest, as it needs the game state module. Consent pop-ups can be opened
 * before that point, and their opened event is held back until the module and analytics are ready.
 */
#include "framework/economy_ui/ui/UIManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/consent/ConsentManagementUI.h"
#include "framework/consent/NewConsentPopUp.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PlayerData.h"
#include "framework/economy_ui/ui/UIFramework.h"

namespace norvo {
namespace {

constexpr int ConsentCanvasSortingOrder = 30000;

// A persistent overlay canvas above every screen of the game, laid out on the publisher's
// reference phone.
engine::Canvas& CreateConsentCanvas(engine::World& world, const char* name) {
    engine::GameObject& object = world.CreateObject(name);
    // The canvas survives scene changes, so the pop-ups cached on it do too.
    world.DontDestroyOnLoad(object);
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(ConsentCanvasSortingOrder);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1242.0f, 2208.0f});
    // Width and height weigh equally in the scale, so neither side alone decides the layout size.
    scaler.SetMatchWidthOrHeight(0.5f);
    scaler.SetReferencePixelsPerUnit(120.0f);
    return canvas;
}

}  // namespace

UIManager* UIManager::Current() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? dynamic_cast<UIManager*>(host->UIManager()) : nullptr;
}

// OnModulesLoaded normally removes this listener. The removal here covers a manager destroyed
// before the step finishes, whose callback would otherwise run on a dead object.
UIManager::~UIManager() {
    if (const auto step = GetInitializationStep()) {
        step->Initialized().Remove(_stepListener);
    }
}

void UIManager::Initialize(std::shared_ptr<IUISettings> settings) {
    ModuleBase::Initialize(std::move(settings));
    // Listeners that subscribed before the module started keep their places.
    for (int type = 0; type < UIEventTypeCount; ++type) {
        uiEventCache.try_emplace(static_cast<UIEventType>(type));
    }
    BuildPopupNameCache();
    if (const auto step = GetInitializationStep()) {
        _stepListener = step->Initialized().Add([this] { OnModulesLoaded(); });
    }
}

// Resolves each configured pop-up id to its item and files it under the item's name. Bad entries
// are logged and skipped, so one wrong id doesn't cost the others. The first id of a name wins: if
// ids 4 and 9 are both named "Offer", 4 is kept and 9 is reported.
void UIManager::BuildPopupNameCache() {
    const auto settings = GetSettings();
    GlobalUIConfigurations* config = settings != nullptr ? settings->GetGlobalConfig() : nullptr;
    if (config == nullptr) {
        return;
    }
    for (const int id : settings->GetUIPopupItemIds()) {
        ContentItemRef item = config->GetContentItemById(id);
        if (item == nullptr) {
            engine::Log::Error("[UI] The UI pop-up id " + std::to_string(id) +
                               " names no UI content item; it is skipped");
            continue;
        }
        if (!popupNameCache.emplace(item->ItemName(), item).second) {
            engine::Log::Error("[UI] The UI pop-up name '" + item->ItemName() + "' is repeated; id " +
                               std::to_string(id) + " is skipped");
        }
    }
}

void UIManager::OnModulesLoaded() {
    if (const auto step = GetInitializationStep()) {
        // Removing the listener first makes this a one-time step, even if the event is raised
        // again.
        step->Initialized().Remove(_stepListener);
    }
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (IGameStateManager* states = host != nullptr ? host->GameStateManager() : nullptr) {
        // The current state is applied before subscribing; otherwise panels would stay as they
        // woke until the next state change.
        SwitchToState(states->GetCurrentState());
        _stateListener = states->SubscribeStateChange([this](GameState state) { SwitchToState(state); });
    }
    if (shopPanel) {
        shopPanel->InitializeShopPanel();
    }
    if (retryScreen) {
        retryScreen->InitializeRetryScreen();
    }
    if (resultScreen) {
        resultScreen->InitializeResultScreen();
    }
    // Set before completion is announced, so code reacting to it already finds the flag true. The
    // flag also releases a consent event waiting in OpenConsentManagementPopup.
    initCompleted = true;
    CompleteInitialization();
}

void UIManager::SubscribeUIEvent(UIEventType eventType, OnEventSent callback) {
    // Indexing creates a missing entry, which lets callers subscribe before Initialize has run.
    uiEventCache[eventType].Add(std::move(callback));
}

void UIManager::UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) {
    uiEventCache[eventType].Remove(callback);
}

void UIManager::DispatchUIEvent(UIEventType eventType, const UIEventData& eventData) {
    uiEventCache[eventType].Dispatch(eventData);
}

void UIManager::OpenPopupPageByName(std::string_view, engine::Canvas*) {}

// Returns the live pop-up from the cache or builds one under the given canvas, creating that
// canvas too if needed. It doesn't activate the pop-up; the callers do that after their own
// preparation.
engine::GameObject* UIManager::ConsentPopup(std::string_view resourceName, const char* canvasName,
                                            engine::ObjectRef<engine::Canvas>& canvas) {
    // A cached reference can outlive its object. Testing it as well as the key means a destroyed
    // pop-up is built again.
    if (const auto cached = _consentPopupCache.find(resourceName);
        cached != _consentPopupCache.end() && cached->second) {
        return cached->second.Get();
    }
    NorvoGameManager* host = NorvoGameManager::Instance();
    if (host == nullptr) {
        engine::Log::Error("[UI] There is no framework host to show the pop-up '" +
                           std::string(resourceName) + "' on");
        return nullptr;
    }
    engine::World& world = host->GetWorld();
    // Checked before the canvas is made, so an unknown name leaves no empty canvas behind.
    if (!world.Templates().Contains(resourceName)) {
        engine::Log::Error("[UI] The pop-up template '" + std::string(resourceName) +
                           "' is missing; nothing is opened");
        return nullptr;
    }
    if (!canvas) {
        canvas = &CreateConsentCanvas(world, canvasName);
    }
    engine::GameObject* popup = world.Instantiate(resourceName, &canvas->GetTransform());
    // Only a successful build is cached, so a failed one is tried again on the next call.
    if (popup != nullptr) {
        _consentPopupCache[std::string(resourceName)] = popup;
    }
    return popup;
}

void UIManager::OpenConsentPopupPageByName(std::string_view resourceName) {
    if (engine::GameObject* popup = ConsentPopup(resourceName, "ConsentCanvas", consentCanvas)) {
        popup->SetActive(true);
    }
}

// Opens the pop-up at once but reports it later, as soon as this module is initialized and
// analytics can track.
void UIManager::OpenConsentManagementPopup(ConsentChangeReason reason) {
    ConsentManagementUI::PopupOpenReason = reason;
    OpenConsentPopupPageByName(ConsentManagementUI::TemplateName);
    // One report is pending at a time. Opening with Auto and then UserInitiated during the wait
    // leaves PopupOpenReason at UserInitiated, but the single event carries Auto, the reason
    // captured by the first call.
    if (_consentPopupEventWaiter) {
        return;
    }
    NorvoGameManager* host = NorvoGameManager::Instance();
    if (host == nullptr) {
        return;
    }
    engine::Log::Info("[CONSENT EVENT] Waiting UI Module init to dispatch Consent Popup Open event.");
    _consentPopupEventWaiter = true;
    host->DoAfter(
        [this, host] {
            const IAnalyticsManager* analytics = host->AnalyticsManager();
            return initCompleted && analytics != nullptr && analytics->IsReadyToTrack();
        },
        [this, reason] {
            DispatchUIEvent(UIEventType::OnConsentPopupOpened, {std::string(NameOf(reason))});
            engine::Log::Info("[CONSENT EVENT] Consent Popup Open event dispatched.");
            // Cleared after the dispatch, so the next opening queues a report of its own.
            _consentPopupEventWaiter = false;
        });
}

// Prepares the texts, shows the pop-up, stores the new count and then announces it. With 0 stored,
// the first opening saves 1 and sends the payload "1". A pop-up that can't be built returns early,
// so it is neither counted nor announced.
void UIManager::OpenNewConsentPopUp(bool shouldShowNativePopUp) {
    engine::GameObject* popup =
        ConsentPopup(NewConsentPopUp::TemplateName, "NewConsentCanvas", newConsentCanvas);
    if (popup == nullptr) {
        return;
    }
    const int count = GetPopUpOpenCount();
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (shouldShowNativePopUp) {
        IABTestingManager* abTesting = host->ABTestingManager();
        NewConsentPopUp* texts = popup->GetComponent<NewConsentPopUp>();
        if (texts != nullptr) {
            // The description comes from the A/B testing module and is empty when there is none.
            texts->SetButtonTexts("Next", "Later",
                                  abTesting != nullptr ? abTesting->GetString(ConsentPopupContentKey) : "");
        }
    }
    popup->SetActive(true);
    SetPopUpOpenCount(count + 1);
    if (IGameEventManager* events = host->GameEventManager()) {
        const GameEventData payload{std::to_string(GetPopUpOpenCount())};
        events->DispatchGameEvent(GameEventType::OnNorvoConsentPopupOpened, &payload);
    }
}

// The first read also writes 0, so from then on the key exists even if no pop-up was ever counted.
int UIManager::GetPopUpOpenCount() {
    engine::Preferences& prefs = engine::Preferences::Current();
    if (!prefs.HasKey(PopUpOpenCountKey)) {
        prefs.SetInt(PopUpOpenCountKey, 0);
    }
    return prefs.GetInt(PopUpOpenCountKey);
}

void UIManager::SetPopUpOpenCount(int count) {
    engine::Preferences::Current().SetInt(PopUpOpenCountKey, count);
}

ContentItemRef UIManager::PopupItem(std::string_view name) const {
    const auto found = popupNameCache.find(name);
    return found != popupNameCache.end() ? found->second : nullptr;
}

// Tells every live panel to show or hide on each state change, including those already in the
// right condition. Destroyed panels keep their slot in the list and are passed over.
void UIManager::SwitchToState(GameState state) {
    for (const engine::ObjectRef<UINavigationTarget>& target : navigationTargets) {
        if (!target) {
            continue;
        }
        if (target->IsVisibleIn(state)) {
            target->ShowUI();
        } else {
            target->HideImmidieate();
        }
    }
}

void UIManager::ShowBannerCanvas() {
    const auto settings = GetSettings();
    NorvoGameManager* host = NorvoGameManager::Instance();
    if (settings == nullptr || host == nullptr) {
        return;
    }
    // An existing canvas is reused. One that was destroyed reads as none and is made again from
    // the template.
    if (bannerCanvas) {
        bannerCanvas->SetActive(true);
        return;
    }
    bannerCanvas = host->GetWorld().Instantiate(settings->GetGlobalConfig()->BannerCanvasPrefab());
}

void UIManager::HideBannerCanvas() {
    if (bannerCanvas) {
        bannerCanvas->SetActive(false);
    }
}

void UIManager::ToggleBannerCanvas(bool bannerVisibility) {
    if (bannerVisibility) {
        ShowBannerCanvas();
    } else {
        HideBannerCanvas();
    }
}

void UIManager::ShowRetryScreen(int score) {
    ShowRetryScreen(score, "CONTINUE", "No, thanks");
}

namespace {

int BestScore() {
    const PlayerData* player = UIFramework::Player();
    return player != nullptr ? player->bestScore : 0;
}

// Without game mod settings the waiting time is 0 seconds.
int RetryWaitingSeconds() {
    const IGameModSettings* settings = UIFramework::GameModSettings();
    return settings != nullptr ? settings->GetRetryScreenWaitingSeconds() : 0;
}

}  // namespace

void UIManager::ShowRetryScreen(int score, const std::string& retryButtonText,
                                const std::string& rejectButtonText) {
    if (retryScreen) {
        retryScreen->Show(score, BestScore(), RetryWaitingSeconds(), retryButtonText, rejectButtonText);
    }
}

void UIManager::ShowNoScoreRetryScreen(const std::string& retryButtonText,
                                       const std::string& rejectButtonText) {
    if (retryScreen) {
        retryScreen->ShowNoScore(RetryWaitingSeconds(), retryButtonText, rejectButtonText);
    }
}

void UIManager::ShowResultScreen(int score, int rewardAmount, int rewardContentItemID, bool success,
                                 bool rewardedWatched, bool skip, float autoCloseSeconds) {
    if (!resultScreen) {
        return;
    }
    const IGameModManager* gameMod = UIFramework::GameMod();
    // An id of -1 stands for no reward. In that case, or when the id is unknown, the reward entry
    // is left as it is and the result screen still opens.
    if (rewardContentItemID != -1 && rewardEntry && gameMod != nullptr) {
        if (const RewardContentItem* reward = gameMod->GetRewardItem(rewardContentItemID)) {
            // Filled before the screen is shown, so the reward is in place when the player sees
            // it.
            rewardEntry->Setup(*reward, rewardAmount);
        }
    }
    resultScreen->Show(score, BestScore(), success, rewardedWatched, skip, autoCloseSeconds);
}

void UIManager::MultiplyReward(int multiplier) {
    if (rewardEntry) {
        rewardEntry->MultiplyReward(multiplier);
    }
}

void UIManager::CollectReward() {
    if (rewardEntry) {
        rewardEntry->CollectReward();
    }
}

}  // namespace norvo
