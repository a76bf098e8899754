/*
 * Shows queued popups one after another, with a dark image behind them. The named Show methods
 * pass through Queue and Enqueue to Show, which creates the template, arranges it and makes it the
 * active popup. CloseActivePopup hides it, and FinishClose then clears the active state, brings up
 * the next request and runs the close completions. A request whose template is missing or has no
 * Popup component goes to CloseAtOnce instead, so that its close action can still run. Callbacks
 * can call back in at several of these steps, which is why _creating, _closing and _handingOver
 * exist.
 */
#include "game/meta/popups/PopupController.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/crash_log/CrashLog.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/popups/Popup.h"

namespace quendle {
namespace {

void RunNullSafe(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

void PopupController::AddPopupToQueue(std::shared_ptr<PopupArgs> popupArgs) {
    // The kind is copied out before the record is moved, since popupArgs is null afterwards.
    std::string kind = popupArgs ? popupArgs->PopupPrefab : std::string();
    Enqueue({std::move(popupArgs), std::move(kind), nullptr});
}

void PopupController::Enqueue(Queued request) {
    // Overwrites what the caller passed: while FinishClose runs the completions of a close that
    // keeps the dark image, this is the closed popup's record.
    request.askedBy = _handingOver;
    _popupQueue.push_back(std::move(request));
    ShowPopupFromQueue();
}

void PopupController::ShowPopupFromQueue() {
    if (!IsPopupQueueAppropriateToShow()) {
        return;
    }
    // The head leaves the queue before Show runs, because Show can reach this method again through
    // CloseAtOnce and would take the same request twice.
    Queued head = std::move(_popupQueue.front());
    _popupQueue.pop_front();
    Show(std::move(head));
}

// _creating covers the time when a popup is being built but is not yet active, so a request made
// from its arrange step waits.
bool PopupController::IsPopupQueueAppropriateToShow() const {
    return !_activePopup && !_creating && !_popupQueue.empty();
}

// Skips the queue and its checks, and carries no asker, so a failed open without a close action
// reopens nothing.
void PopupController::ShowPopup(std::shared_ptr<PopupArgs> popupArgs) {
    std::string kind = popupArgs ? popupArgs->PopupPrefab : std::string();
    Show({std::move(popupArgs), std::move(kind), nullptr});
}

void PopupController::Show(Queued request) {
    if (!request.args) {
        return;
    }
    PopupArgs& args = *request.args;
    engine::World& world = GetWorld();
    if (args.PopupPrefab.empty() || !world.Templates().Contains(args.PopupPrefab)) {
        // The insert succeeds only for a new kind, so three requests for one missing template log
        // one warning, yet each is closed.
        if (_reportedMissing.insert(request.kind).second) {
            engine::Log::Warning("[PopupController] no template for " + request.kind +
                                 " yet; its requests close at once");
        }
        CloseAtOnce(request);
        return;
    }
    _creating = true;
    SetDarkActive(true);
    engine::Transform& parent = SafeArea ? SafeArea->GetTransform() : GetTransform();
    engine::GameObject* object = world.Instantiate(args.PopupPrefab, &parent);
    Popup* popup = object != nullptr ? object->GetComponent<Popup>() : nullptr;
    if (popup == nullptr) {
        // Bad content is never left on screen.
        engine::Log::Error("[PopupController] template \"" + args.PopupPrefab +
                           "\" gave no popup; the request closes at once");
        if (object != nullptr) {
            world.DestroyImmediate(*object);
        }
        // Cleared before CloseAtOnce, whose close action may queue another popup; with the flag
        // still set, that popup would stay in the queue.
        _creating = false;
        CloseAtOnce(request);
        return;
    }
    popup->ArrangePopup(args);
    const bool scale = !args.ShowWithoutScale;
    if (scale) {
        popup->GetTransform().SetLocalScale(engine::Vector3::Zero());
    }
    popup->Show(scale);
    _activePopup = popup;
    // The record is kept until the close, so FinishClose can name it as the asker of follow-up
    // popups.
    _activeArgs = std::move(request.args);
    _creating = false;
}

// Runs the close action of a request that cannot be shown or, lacking one, queues its asker again.
// For example, the pause popup closes with closeDark false and its completion asks for a store
// without a template or close action: the pause popup's record is queued and it comes back.
void PopupController::CloseAtOnce(const Queued& request) {
    // _closingAtOnce is a stack of the kinds being closed right now. If a close action asks for
    // its own missing kind, the nested call finds that kind listed and stops instead of recursing
    // without end. Two missing kinds that ask for each other stop at the third entry.
    if (std::find(_closingAtOnce.begin(), _closingAtOnce.end(), request.kind) != _closingAtOnce.end()) {
        engine::Log::Error("[PopupController] " + request.kind +
                           " cannot open and its close asks for it again; the loop ends here");
    } else {
        _closingAtOnce.push_back(request.kind);
        if (request.args->OnPopupClose) {
            request.args->OnPopupClose();
        } else if (request.askedBy) {
            Enqueue({request.askedBy, request.askedBy->PopupPrefab, nullptr});
        }
        _closingAtOnce.pop_back();
    }
    // The close action may already have opened a popup, which then needs the dark image.
    if (!_activePopup && !_creating) {
        ShowNextOrHideDark(true);
    }
}

// Drops the waiting requests without running their close actions; the active popup stays.
void PopupController::ClearPopupQueue() {
    _popupQueue.clear();
}

void PopupController::CloseActivePopup(bool closeDark, std::function<void()> onComplete) {
    Popup* active = _activePopup.Get();
    if (active == nullptr) {
        RunNullSafe(onComplete);
        return;
    }
    // A second close during the fade joins the first instead of calling Hide again. False followed
    // by true gives a closeDark of true, and the completions run in call order.
    if (_closing) {
        _closeDark = _closeDark || closeDark;
        _closeCompletions.push_back(std::move(onComplete));
        return;
    }
    _closing = true;
    _closeDark = closeDark;
    _closeCompletions.clear();
    _closeCompletions.push_back(std::move(onComplete));
    // The fade ends later, when the controller may be gone, so the callback holds object
    // references and checks them.
    const engine::ObjectRef<PopupController> self(this);
    const engine::ObjectRef<Popup> closing(active);
    active->Hide([self, closing] {
        if (PopupController* controller = self.Get()) {
            controller->FinishClose(closing);
        }
    });
}

void PopupController::FinishClose(const engine::ObjectRef<Popup>& closed) {
    if (_activePopup != closed.Get()) {
        return;
    }
    _activePopup.Reset();
    std::shared_ptr<PopupArgs> closedArgs = std::move(_activeArgs);
    _closing = false;
    // Moved to a local list because a completion may start another close, which clears and refills
    // _closeCompletions.
    std::vector<std::function<void()>> completions = std::move(_closeCompletions);
    _closeCompletions.clear();
    // Requests already waiting come up before the completions run, so a popup that a completion
    // asks for queues behind them.
    ShowNextOrHideDark(_closeDark);
    // A close that keeps the backdrop hands over: what its completions ask for knows who asked.
    std::shared_ptr<PopupArgs> outer = std::move(_handingOver);
    // Set only around the completions, so that Enqueue can tag their requests. The previous value
    // is put back afterwards in case this call is nested in another hand-over.
    _handingOver = _closeDark ? nullptr : std::move(closedArgs);
    for (const auto& completion : completions) {
        RunNullSafe(completion);
    }
    _handingOver = std::move(outer);
}

// Skips Hide, so neither its animation nor OnPopupHideStarted runs. The given completion runs even
// when no popup was active, and after the next queued one has been shown.
void PopupController::CloseActivePopupImmediate(std::function<void()> onComplete) {
    if (Popup* active = _activePopup.Get()) {
        // A close in progress ends here too: its fade dies with the popup, and its completions
        // with it.
        _closing = false;
        _closeCompletions.clear();
        _activePopup.Reset();
        _activeArgs.reset();
        GetWorld().DestroyImmediate(active->GetGameObject());
        ShowNextOrHideDark(true);
    }
    RunNullSafe(onComplete);
}

// Only raises the event; no popup is queued here.
void PopupController::TriggerOpenStore() {
    OnOpenStoreTriggered.Invoke();
}

// The flag counts only when the queue is empty; otherwise the dark image stays as it is for the
// next popup.
void PopupController::ShowNextOrHideDark(bool hideDark) {
    if (!_popupQueue.empty()) {
        ShowPopupFromQueue();
    } else if (hideDark) {
        SetDarkActive(false);
    }
}

void PopupController::SetDarkActive(bool active) {
    if (DarkImage) {
        DarkImage->GetGameObject().SetActive(active);
    }
}

// The breadcrumb is written first, so refused requests leave one too. The kind is a fixed label
// for log texts and the loop check, so it works even when the template name is empty.
void PopupController::Queue(std::string_view breadcrumb, std::shared_ptr<PopupArgs> popupArgs,
                            const std::string& templateName, std::string_view kind, Request request) {
    engine::CrashLog::Current().Write(breadcrumb);
    if (!popupArgs) {
        // Required and WithoutScale both refuse a null record; MakesOne goes on with a plain one
        // that has no actions.
        if (request != Request::MakesOne) {
            engine::Log::Error("[PopupController] " + std::string(breadcrumb) +
                               " needs its record; nothing is shown");
            return;
        }
        popupArgs = std::make_shared<PopupArgs>();
    }
    // Written into the caller's own record, which the queue shares. A record that still waits must
    // not be passed to a different Show method, or the later template name replaces the earlier
    // one.
    popupArgs->PopupPrefab = templateName;
    if (request == Request::WithoutScale) {
        popupArgs->ShowWithoutScale = true;
    }
    Enqueue({std::move(popupArgs), std::string(kind), nullptr});
}

void PopupController::ShowRateUsPopup(std::shared_ptr<RateUsPopupArgs> args) {
    Queue("ShowRateUsPopup", std::move(args), RateUsPopup, "RateUsPopup", Request::Required);
}

void PopupController::ShowSuggestionPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowSuggestionPopup", std::move(args), SuggestionPopup, "SuggestionPopup", Request::Required);
}

void PopupController::ShowNoConnectionPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowNoConnectionPopup", std::move(args), NoConnectionPopup, "NoConnectionPopup",
          Request::Required);
}

void PopupController::ShowTournamentPopup(std::shared_ptr<TournamentPopupArgs> args) {
    Queue("ShowTournamentPopup", std::move(args), TournamentPopup, "TournamentPopup", Request::Required);
}

void PopupController::ShowFacebookAlertPopup(std::shared_ptr<FacebookAlertPopupArgs> args) {
    Queue("ShowFacebookAlertPopup", std::move(args), FacebookAlertPopup, "FacebookAlertPopup",
          Request::Required);
}

void PopupController::ShowNoGoldWarningPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowNoGoldWarningPopup", std::move(args), NoGoldWarningPopup, "NoGoldWarningPopup",
          Request::Required);
}

void PopupController::ShowPurchaseValidationPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowPurchaseValidationPopup", std::move(args), PurchaseValidatingPopup, "PurchaseValidatingPopup",
          Request::Required);
}

void PopupController::ShowPurchaseResponsePopup(std::shared_ptr<PurchaseResponsePopupArgs> args) {
    Queue("ShowPurchaseResponsePopup", std::move(args), PurchaseResponsePopup, "PurchaseResponsePopup",
          Request::Required);
}

void PopupController::ShowBrickPopup(std::shared_ptr<BrickPopupArgs> args) {
    Queue("ShowBrickPopup", std::move(args), BrickPopup, "BrickPopup", Request::Required);
}

void PopupController::ShowLevelFailedPopup(std::shared_ptr<LevelResultPopupArgs> args) {
    Queue("ShowLevelFailedPopup", std::move(args), LevelFailedPopup, "LevelFailedPopup", Request::Required);
}

void PopupController::ShowLevelSuccessPopup(std::shared_ptr<LevelResultPopupArgs> args) {
    Queue("ShowLevelSuccessPopup", std::move(args), LevelSuccessPopup, "LevelSuccessPopup",
          Request::Required);
}

void PopupController::ShowNewLevelsComingSoonPopup(std::shared_ptr<LevelResultPopupArgs> args) {
    Queue("ShowNewLevelsComingSoonPopup", std::move(args), NewLevelsComingSoonPopup,
          "NewLevelsComingSoonPopup", Request::Required);
}

void PopupController::ShowPauseGamePopup(std::shared_ptr<PausePopupArgs> args) {
    Queue("ShowPauseGamePopup", std::move(args), PauseGamePopup, "PauseGamePopup", Request::Required);
}

// Opens the RewardedPopup template, so log messages carry that name while the breadcrumb says
// ShowNoMovesPopup.
void PopupController::ShowNoMovesPopup(std::shared_ptr<NoMovesPopupArgs> args) {
    Queue("ShowNoMovesPopup", std::move(args), RewardedPopup, "RewardedPopup", Request::Required);
}

void PopupController::ShowInfinityLevelEndPopup(std::shared_ptr<InfinityLevelEndPopupArgs> args) {
    Queue("ShowInfinityLevelEndPopup", std::move(args), InfinityLevelEndPopup, "InfinityLevelEndPopup",
          Request::Required);
}

// Uses the same template and kind as ShowStorePage; only the breadcrumb tells the two apart.
void PopupController::ShowStorePopup(std::shared_ptr<StorePopupArgs> args) {
    Queue("ShowStorePopup", std::move(args), StorePage, "StorePage", Request::WithoutScale);
}

void PopupController::ShowStorePage(std::shared_ptr<StorePopupArgs> args) {
    Queue("ShowStorePage", std::move(args), StorePage, "StorePage", Request::WithoutScale);
}

void PopupController::ShowBuyPowerUpPopup(std::shared_ptr<BuyPowerUpPopupArgs> args) {
    Queue("ShowBuyPowerUpPopup", std::move(args), BuyPowerUpPopup, "BuyPowerUpPopup", Request::Required);
}

void PopupController::ShowQuestRewardPopup(std::shared_ptr<QuestRewardPopupArgs> args) {
    Queue("ShowQuestRewardPopup", std::move(args), QuestRewardPopup, "QuestRewardPopup", Request::Required);
}

void PopupController::ShowSubscriptionRewardPopup(std::shared_ptr<SubscriptionRewardPopupArgs> args) {
    Queue("ShowSubscriptionRewardPopup", std::move(args), SubscriptionRewardPopup, "SubscriptionRewardPopup",
          Request::Required);
}

// The breadcrumbs of both subscription offers lack the Show prefix that the other methods write.
void PopupController::ShowSubscriptionBasicOfferPopup(std::shared_ptr<SubscriptionOfferPopupArgs> args) {
    Queue("SubscriptionBasicOfferPopup", std::move(args), SubscriptionBasicOfferPopup,
          "SubscriptionBasicOfferPopup", Request::Required);
}

void PopupController::ShowSubscriptionAdvancedOfferPopup(std::shared_ptr<SubscriptionOfferPopupArgs> args) {
    Queue("SubscriptionAdvancedOfferPopup", std::move(args), SubscriptionAdvancedOfferPopup,
          "SubscriptionAdvancedOfferPopup", Request::Required);
}

// Null is accepted here. The breadcrumb says Popup where the method name says Page.
void PopupController::ShowRankInfoPage(std::shared_ptr<PopupArgs> args) {
    Queue("ShowRankInfoPopup", std::move(args), RankInfoPopup, "RankInfoPopup", Request::MakesOne);
}

void PopupController::ShowLaserRushProgressPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowLaserRushProgressPopup", std::move(args), LaserRushProgressPopup, "LaserRushProgressPopup",
          Request::MakesOne);
}

void PopupController::ShowLaserRushLevelEndPopup(std::shared_ptr<LaserRushLevelEndPopupArgs> args) {
    Queue("ShowLaserRushLevelEndPopup", std::move(args), LaserRushLevelEndPopup, "LaserRushLevelEndPopup",
          Request::Required);
}

void PopupController::ShowGDPRPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowGDPRPopup", std::move(args), GDPRPopup, "GDPRPopup", Request::MakesOne);
}

void PopupController::ShowMessagePopup(std::shared_ptr<MessagePopupArgs> args) {
    Queue("ShowMessagePopup", std::move(args), MessagePopup, "MessagePopup", Request::Required);
}

void PopupController::ShowLifePopup(std::shared_ptr<LifePopupArgs> args) {
    Queue("ShowLifePopup", std::move(args), LifePopup, "LifePopup", Request::Required);
}

// This method and those after it accept null and then open with default fields: no actions, and
// scaling in.
void PopupController::ShowNicknamePopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowNicknamePopup", std::move(args), NicknamePopup, "NicknamePopup", Request::MakesOne);
}

void PopupController::ShowLeaderboardPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowLeaderboardPopup", std::move(args), LeaderboardPopup, "LeaderboardPopup", Request::MakesOne);
}

void PopupController::ShowGuildPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowGuildPopup", std::move(args), GuildPopup, "GuildPopup", Request::MakesOne);
}

void PopupController::ShowSocialPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowSocialPopup", std::move(args), SocialPopup, "SocialPopup", Request::MakesOne);
}

void PopupController::ShowSettingsPopup(std::shared_ptr<PopupArgs> args) {
    Queue("ShowSettingsPopup", std::move(args), SettingsPopup, "SettingsPopup", Request::MakesOne);
}
}  // namespace quendle
