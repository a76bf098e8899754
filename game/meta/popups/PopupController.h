#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "game/meta/popups/BrickPopupArgs.h"
#include "game/meta/popups/BuyPowerUpPopupArgs.h"
#include "game/meta/popups/FacebookAlertPopupArgs.h"
#include "game/meta/popups/InfinityLevelEndPopupArgs.h"
#include "game/meta/popups/LaserRushLevelEndPopupArgs.h"
#include "game/meta/popups/LevelResultPopupArgs.h"
#include "game/meta/popups/LifePopupArgs.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/PausePopupArgs.h"
#include "game/meta/popups/PopupArgs.h"
#include "game/meta/popups/PurchaseResponsePopupArgs.h"
#include "game/meta/popups/QuestRewardPopupArgs.h"
#include "game/meta/popups/RateUsPopupArgs.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/popups/SubscriptionOfferPopupArgs.h"
#include "game/meta/popups/SubscriptionRewardPopupArgs.h"
#include "game/meta/popups/TournamentPopupArgs.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace quendle {

class Popup;

// Shows one popup at a time; further requests wait first in, first out. A request is a record
// handed to one of the Show operations, which writes a crash-log breadcrumb, puts the kind's
// template into the record and queues it. The dark backdrop is on while any popup is up; a
// close that hands over to the next popup leaves it on.
//
// A close request made while the active popup is already hiding joins that close: its
// completion runs after the first one's, so neither a popup nor a completion is lost twice over.
// Requests made while a popup is being created (from its creation callbacks or ArrangePopup)
// wait in the queue behind it.
//
// A request whose popup cannot open (its kind has no template yet, or the template makes no
// popup) counts, at its turn, as a popup that opened and closed at once, so nobody waits for it
// forever: its close action runs, or, when it has none and was asked for by a popup handing
// over, that popup comes back.
class PopupController final : public engine::Component {
public:
    engine::ObjectRef<engine::Canvas> PopupCanvas;
    // The parent of every popup.
    engine::ObjectRef<engine::RectTransform> SafeArea;
    engine::ObjectRef<engine::Image> DarkImage;

    // One template name per popup kind; empty until the kind's popup is built. The three
    // level-end templates share one popup class. Nothing shows the StorePopup template: both
    // store operations show StorePage.
    std::string RateUsPopup;
    std::string SuggestionPopup;
    std::string NicknamePopup;
    std::string NoConnectionPopup;
    std::string SettingsPopup;
    std::string LeaderboardPopup;
    std::string TournamentPopup;
    std::string GuildPopup;
    std::string RankInfoPopup;
    std::string SocialPopup;
    std::string FacebookAlertPopup;
    std::string GDPRPopup;
    std::string NoGoldWarningPopup;
    std::string PurchaseValidatingPopup;
    std::string PurchaseResponsePopup;
    std::string BrickPopup;
    std::string LevelFailedPopup;
    std::string LevelSuccessPopup;
    std::string NewLevelsComingSoonPopup;
    std::string PauseGamePopup;
    std::string MessagePopup;
    std::string RewardedPopup;
    std::string InfinityLevelEndPopup;
    std::string StorePopup;
    std::string StorePage;
    std::string BuyPowerUpPopup;
    std::string LifePopup;
    std::string QuestRewardPopup;
    std::string SubscriptionRewardPopup;
    std::string SubscriptionBasicOfferPopup;
    std::string SubscriptionAdvancedOfferPopup;
    std::string LaserRushProgressPopup;
    std::string LaserRushLevelEndPopup;

    engine::Event<> OnOpenStoreTriggered;

    void AddPopupToQueue(std::shared_ptr<PopupArgs> popupArgs);
    void ShowPopupFromQueue();
    bool IsPopupQueueAppropriateToShow() const;
    void ShowPopup(std::shared_ptr<PopupArgs> popupArgs);
    // Drops the waiting requests; the active popup stays.
    void ClearPopupQueue();
    // Hides the active popup; when its fade ends the next queued popup is shown (the backdrop
    // stays on), or else the backdrop goes off when `closeDark` says so; then `onComplete` runs.
    // Without an active popup `onComplete` runs at once.
    void CloseActivePopup(bool closeDark, std::function<void()> onComplete);
    // Destroys the active popup at once, without its animation; then the next queued popup is
    // shown or the backdrop goes off; `onComplete` runs in every case.
    void CloseActivePopupImmediate(std::function<void()> onComplete);
    bool IsPopupActive() const { return static_cast<bool>(_activePopup); }
    Popup* GetCurrentActivePopup() const { return _activePopup.Get(); }
    void TriggerOpenStore();
    int QueuedCount() const { return static_cast<int>(_popupQueue.size()); }

    // A missing record is refused with an error line, except by the operations that default it
    // (`= nullptr`), which make an empty one.
    void ShowRateUsPopup(std::shared_ptr<RateUsPopupArgs> args);
    void ShowSuggestionPopup(std::shared_ptr<PopupArgs> args);
    void ShowNoConnectionPopup(std::shared_ptr<PopupArgs> args);
    void ShowTournamentPopup(std::shared_ptr<TournamentPopupArgs> args);
    void ShowFacebookAlertPopup(std::shared_ptr<FacebookAlertPopupArgs> args);
    void ShowNoGoldWarningPopup(std::shared_ptr<PopupArgs> args);
    void ShowPurchaseValidationPopup(std::shared_ptr<PopupArgs> args);
    void ShowPurchaseResponsePopup(std::shared_ptr<PurchaseResponsePopupArgs> args);
    void ShowBrickPopup(std::shared_ptr<BrickPopupArgs> args);
    void ShowLevelFailedPopup(std::shared_ptr<LevelResultPopupArgs> args);
    void ShowLevelSuccessPopup(std::shared_ptr<LevelResultPopupArgs> args);
    void ShowNewLevelsComingSoonPopup(std::shared_ptr<LevelResultPopupArgs> args);
    void ShowPauseGamePopup(std::shared_ptr<PausePopupArgs> args);
    void ShowNoMovesPopup(std::shared_ptr<NoMovesPopupArgs> args);
    void ShowInfinityLevelEndPopup(std::shared_ptr<InfinityLevelEndPopupArgs> args);
    void ShowStorePopup(std::shared_ptr<StorePopupArgs> args);
    void ShowStorePage(std::shared_ptr<StorePopupArgs> args);
    void ShowBuyPowerUpPopup(std::shared_ptr<BuyPowerUpPopupArgs> args);
    void ShowQuestRewardPopup(std::shared_ptr<QuestRewardPopupArgs> args);
    void ShowSubscriptionRewardPopup(std::shared_ptr<SubscriptionRewardPopupArgs> args);
    void ShowSubscriptionBasicOfferPopup(std::shared_ptr<SubscriptionOfferPopupArgs> args);
    void ShowSubscriptionAdvancedOfferPopup(std::shared_ptr<SubscriptionOfferPopupArgs> args);
    void ShowRankInfoPage(std::shared_ptr<PopupArgs> args = nullptr);
    void ShowLaserRushProgressPopup(std::shared_ptr<PopupArgs> args = nullptr);
    void ShowLaserRushLevelEndPopup(std::shared_ptr<LaserRushLevelEndPopupArgs> args);
    void ShowGDPRPopup(std::shared_ptr<PopupArgs> args = nullptr);
    void ShowMessagePopup(std::shared_ptr<MessagePopupArgs> args);
    void ShowLifePopup(std::shared_ptr<LifePopupArgs> args);
    void ShowNicknamePopup(std::shared_ptr<PopupArgs> args = nullptr);
    void ShowLeaderboardPopup(std::shared_ptr<PopupArgs> args = nullptr);
    void ShowGuildPopup(std::shared_ptr<PopupArgs> args = nullptr);
    void ShowSocialPopup(std::shared_ptr<PopupArgs> args = nullptr);
    void ShowSettingsPopup(std::shared_ptr<PopupArgs> args = nullptr);

private:
    enum class Request { Required, MakesOne, WithoutScale };

    // A waiting request: its record, its kind, and the record of the popup that handed over to
    // it, if it was asked for from that popup's close.
    struct Queued {
        std::shared_ptr<PopupArgs> args;
        std::string kind;
        std::shared_ptr<PopupArgs> askedBy;
    };

    void Queue(std::string_view breadcrumb, std::shared_ptr<PopupArgs> popupArgs,
               const std::string& templateName, std::string_view kind, Request request);
    void Enqueue(Queued request);
    void Show(Queued request);
    void CloseAtOnce(const Queued& request);
    void FinishClose(const engine::ObjectRef<Popup>& closed);
    // After a popup goes: the next request comes in over the backdrop, or, with none waiting, the
    // backdrop goes too when the close asks for it.
    void ShowNextOrHideDark(bool hideDark);
    void SetDarkActive(bool active);

    engine::ObjectRef<Popup> _activePopup;
    std::shared_ptr<PopupArgs> _activeArgs;
    std::deque<Queued> _popupQueue;
    // The record of the popup whose hand-over close is running its completions.
    std::shared_ptr<PopupArgs> _handingOver;
    // The kinds closing at once, innermost last: one that comes round again is a loop.
    std::vector<std::string> _closingAtOnce;
    // The close in progress: whether it hides the backdrop and who waits for its end.
    bool _closing = false;
    bool _closeDark = false;
    std::vector<std::function<void()>> _closeCompletions;
    bool _creating = false;
    std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace quendle
