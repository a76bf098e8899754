/*
 * Keeps a tournament button in step with the tournament: a countdown while the player takes part
 * in a running one, otherwise a JOIN or FINISHED label with a warning badge. Start looks up the
 * controllers, sends off the last level's bricks, picks the state and subscribes to the joined
 * event. The countdown routine refreshes the text and returns to the state choice when time is up.
 * A press may lead through the nickname popup to the tournament popup, whose callbacks note a
 * claimed reward and collect its gold on closing. Callbacks handed to other objects hold an
 * ObjectRef, as the bar may be gone when they run.
 */
#include "game/social/TournamentBarUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/CollectBrickItem.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/social/TournamentController.h"
#include "game/social/TournamentPopup.h"
#include "plugins/VeltoCoroutineController.h"

namespace quendle {
namespace {

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void HideBadge(const engine::ObjectRef<engine::RectTransform>& badge, bool closeWithAnim) {
    engine::RectTransform* rect = badge.Get();
    // A badge that is already hidden is left alone, so no tween starts on it.
    if (rect == nullptr || !rect->GetGameObject().ActiveSelf()) {
        return;
    }
    if (!closeWithAnim) {
        rect->GetGameObject().SetActive(false);
        return;
    }
    engine::Transform& transform = rect->GetTransform();
    // Ends an earlier tween first, so that two tweens don't write the same scale.
    engine::Tweens::Kill(transform);
    engine::Tweens::Scale(transform, 0.0f, 0.25f)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(engine::TweenClock::Unscaled)
        .SetLink(rect->GetGameObject())
        .OnComplete([badge] {
            if (engine::RectTransform* shrunk = badge.Get()) {
                shrunk->GetGameObject().SetActive(false);
            }
        });
}

}  // namespace

void TournamentBarUI::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _audioController = locator->AudioController;
        _tournamentController = locator->TournamentController;
        _sessionDataController = locator->SessionDataController;
    }
    // Must come before ArrangeAppropriateUI: it clears _countdown, so in the other order the
    // handle of a countdown just started would be lost and StopCountdown could no longer stop it.
    InitializeVariables();
    ArrangeAppropriateUI();
    RegisterEvents();
}

void TournamentBarUI::OnDestroy() {
    // The event was given a plain `this`, so the subscription must end before the bar does.
    UnregisterEvents();
}

void TournamentBarUI::InitializeVariables() {
    _claimedTournamentReward.reset();
    _countdown = {};
    SessionDataController* session = _sessionDataController.Get();
    const TournamentController* tournaments = _tournamentController.Get();
    // Reading the level's bricks consumes them, whether they fly or not.
    const int bricks = session != nullptr ? session->LastBrickDestroyAmountTournament() : 0;
    // Bricks fly only during a running tournament the player has joined; otherwise the amount just
    // read is dropped.
    if (bricks > 0 && tournaments != nullptr && tournaments->IsUserJoinedTournament() &&
        !tournaments->IsTournamentFinished()) {
        CollectBrick(bricks);
    }
}

void TournamentBarUI::RegisterEvents() {
    if (TournamentController* tournaments = _tournamentController.Get()) {
        _joinedToken = tournaments->TournamentJoined.Add(this, &TournamentBarUI::OnTournamentJoined);
        _subscribed = true;
    }
}

void TournamentBarUI::UnregisterEvents() {
    // If the controller is already gone there is nothing to remove from. _subscribed makes sure
    // the token came from a real Add, so a second call does nothing.
    if (TournamentController* tournaments = _tournamentController.Get();
        tournaments != nullptr && _subscribed) {
        tournaments->TournamentJoined.Remove(_joinedToken);
    }
    _subscribed = false;
}

// Can be called again at any time, since both panels are set on each path that has a controller.
// Without one, the two panels stay as they are.
void TournamentBarUI::ArrangeAppropriateUI() {
    const TournamentController* tournaments = _tournamentController.Get();
    SetTournamentBarButtonStatus(true);
    SetActive(_lockedStateParent, false);
    if (tournaments == nullptr) {
        return;
    }
    if (tournaments->IsUserJoinedTournament() && !tournaments->IsTournamentFinished()) {
        SetActive(_inactiveStateParent, false);
        SetActive(_activeStateParent, true);
        // Sets the text at once, because the countdown's first refresh can come almost a second
        // later.
        UpdateTournamentBarUI();
        StartCountdown();
        return;
    }
    SetActive(_activeStateParent, false);
    SetActive(_inactiveStateParent, true);
    if (engine::Text* text = _inactiveStateText.Get()) {
        // Someone who never joined sees JOIN, even if the tournament is over; FINISHED is just for
        // players who took part.
        text->SetText(tournaments->IsUserJoinedTournament() ? "FINISHED" : "JOIN");
    }
    ShowTournamentWarning();
}

void TournamentBarUI::UpdateTournamentBarUI() {
    const TournamentController* tournaments = _tournamentController.Get();
    if (tournaments == nullptr) {
        return;
    }
    if (engine::Text* text = _activeStateText.Get()) {
        text->SetText(TimeController::GetPrettyTimeTextAlternate(
            tournaments->GetRemainingTimestampToTournamentFinish(), true));
    }
    // The countdown goes first, then the state is chosen again. As the tournament now counts as
    // finished, that choice takes the inactive branch and doesn't come back here.
    if (tournaments->IsTournamentFinished()) {
        StopCountdown();
        ArrangeAppropriateUI();
    }
}

void TournamentBarUI::StartCountdown() {
    // An existing running countdown is kept, so repeated calls to ArrangeAppropriateUI don't stack
    // several. A handle whose routine has ended is replaced.
    if (!_countdown.IsValid() || !IsRoutineRunning(_countdown)) {
        _countdown = StartRoutine(Countdown());
    }
}

void TournamentBarUI::StopCountdown() {
    if (_countdown.IsValid()) {
        StopRoutine(_countdown);
    }
    _countdown = {};
}

engine::Routine TournamentBarUI::Countdown() {
    const double now = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitForSecondsRealtime(now - std::floor(now));
    // The loop has no exit of its own: it ends through StopCountdown, which UpdateTournamentBarUI
    // calls from inside it once the tournament is finished.
    while (true) {
        UpdateTournamentBarUI();
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

void TournamentBarUI::SetTournamentBarButtonStatus(bool status) {
    if (engine::Button* button = _tournamentBarButton.Get()) {
        // Shows or hides the whole button object; it does not merely enable or disable clicks.
        button->GetGameObject().SetActive(status);
    }
}

void TournamentBarUI::ShowTournamentWarning() {
    // The two badges exclude each other, so the rank-up badge goes at once, without its animation.
    HideTournamentRankUp(false);
    if (engine::RectTransform* badge = _tournamentWarning.Get()) {
        // An animated hide leaves the badge at scale 0, so without this reset it would be active
        // but invisible.
        badge->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        badge->GetGameObject().SetActive(true);
    }
}

void TournamentBarUI::HideTournamentWarning(bool closeWithAnim) {
    HideBadge(_tournamentWarning, closeWithAnim);
}

void TournamentBarUI::HideTournamentRankUp(bool closeWithAnim) {
    HideBadge(_tournamentRankUp, closeWithAnim);
}

TournamentPopupStates TournamentBarUI::GetTournamentPopupState() const {
    const PopupController* popups = _popupController.Get();
    const auto* popup =
        popups != nullptr ? dynamic_cast<const TournamentPopup*>(popups->GetCurrentActivePopup()) : nullptr;
    // Close also stands for no popup at all, or for a current popup of another type, since the
    // cast then gives null.
    return popup != nullptr ? popup->GetTournamentPopupState() : TournamentPopupStates::Close;
}

void TournamentBarUI::OnTournamentButtonClicked() {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayOneShot(audio->AudioOpen);
    }
    SessionDataController* session = _sessionDataController.Get();
    const UserController* user = _userController.Get();
    PopupController* popups = _popupController.Get();
    // The nickname popup comes first only if the session still asks for it and the player has not
    // changed the name. If a controller it needs is missing, the press goes straight to the
    // tournament.
    if (session == nullptr || !session->ShouldTournamentNicknamePopupShow() || user == nullptr ||
        user->IsNicknameChanged() || popups == nullptr) {
        ShowTournamentPopup();
        return;
    }
    // Cleared before the popup is shown, so the next press doesn't bring it up again.
    session->SetShouldTournamentNicknamePopupShow(false);
    const engine::ObjectRef<TournamentBarUI> self(this);
    popups->ShowNicknamePopup(std::make_shared<PopupArgs>(nullptr, [self] {
        if (TournamentBarUI* bar = self.Get()) {
            bar->ShowTournamentPopup();
        }
    }));
}

void TournamentBarUI::ShowTournamentPopup() {
    const TournamentPopupStates state = GetTournamentPopupState();
    TournamentController* tournaments = _tournamentController.Get();
    // A press is ignored while the popup is opening or shows a finished tournament, so it isn't
    // requested twice. An ongoing tournament's popup does not block the call; that state is passed
    // on as the last argument.
    if (state == TournamentPopupStates::Opening || state == TournamentPopupStates::FinishedTournament ||
        tournaments == nullptr) {
        return;
    }
    // Forgets the reward of an earlier opening; otherwise closing this popup without a claim would
    // collect the old coins again.
    _claimedTournamentReward.reset();
    const engine::ObjectRef<TournamentBarUI> self(this);
    tournaments->ShowTournamentPopup(
        [self](const TournamentReward& reward) {
            if (TournamentBarUI* bar = self.Get()) {
                bar->OnTournamentRewardClaimed(reward);
            }
        },
        [self] {
            if (TournamentBarUI* bar = self.Get()) {
                bar->OnTournamentPopupClosed();
            }
        },
        state == TournamentPopupStates::OnGoingTournament);
}

void TournamentBarUI::OnTournamentJoined() {
    HideTournamentWarning(true);
    ArrangeAppropriateUI();
}

void TournamentBarUI::OnTournamentRewardClaimed(const TournamentReward& reward) {
    HideTournamentWarning(true);
    // The grant follows in the controller; the gold text waits for the coins.
    if (reward.GoldRewardAmount > 0) {
        // A reward of 500 gold freezes the gold bar here, and OnTournamentPopupClosed then calls
        // CollectCoin(500). A reward of 0 gold does neither.
        if (GoldBarUI* gold = _goldBarUI.Get()) {
            gold->SetGoldBarFreezeStatus(true);
        }
    }
    // Kept until the popup closes, which is also how the close handler knows that a claim took
    // place.
    _claimedTournamentReward = reward;
}

void TournamentBarUI::OnTournamentPopupClosed() {
    if (_claimedTournamentReward) {
        if (_claimedTournamentReward->GoldRewardAmount > 0) {
            if (GoldBarUI* gold = _goldBarUI.Get()) {
                gold->CollectCoin(_claimedTournamentReward->GoldRewardAmount);
            }
        }
        // Any claimed reward ends here, even one without gold; the refresh below is for closing
        // without a claim.
        return;
    }
    const TournamentController* tournaments = _tournamentController.Get();
    if (tournaments != nullptr && tournaments->IsUserJoinedTournament() &&
        !tournaments->IsTournamentFinished()) {
        ArrangeAppropriateUI();
    }
}

void TournamentBarUI::CollectBrick(int brickAmount) {
    // FlyBricks divides by the number of icons, so it must get at least one brick.
    if (brickAmount <= 0) {
        return;
    }
    SetActive(_collectBrickItemParent, true);
    const engine::ObjectRef<TournamentBarUI> self(this);
    // The start is put off until after a fixed update, and by then the bar may be gone, hence the
    // reference.
    velto::VeltoCoroutineController::DoAfterFixedUpdate([self, brickAmount] {
        if (TournamentBarUI* bar = self.Get()) {
            bar->StartRoutine(bar->FlyBricks(brickAmount));
        }
    });
}

engine::Routine TournamentBarUI::FlyBricks(int brickAmount) {
    // At most MaxBrickIcons icons fly; each shows its share of the bricks as a label. When the
    // amount is within the limit, say 3 bricks, there are 3 icons marked 1.
    const int icons = std::min(brickAmount, MaxBrickIcons);
    const int label = brickAmount / icons;
    engine::Button* button = _tournamentBarButton.Get();
    // Taken before the first landing shakes the button, so BrickArrived can return to the true
    // size. This scale and the landed count are members that serve one flight at a time; a second
    // one started meanwhile would reset the count.
    _buttonScale =
        button != nullptr ? button->GetTransform().LocalScale() : engine::Vector3{1.0f, 1.0f, 1.0f};
    _bricksLanded = 0;
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    for (int i = 0; i < icons; ++i) {
        // There is no icon when the pools or the container are missing, or when the list holds
        // fewer prefabs than icons are wanted.
        engine::GameObject* icon =
            pools != nullptr && _collectBrickItemContainer && i < static_cast<int>(_collectBrickItems.size())
                ? pools->SpawnLocal(_collectBrickItems[static_cast<std::size_t>(i)],
                                    &_collectBrickItemContainer->GetTransform(), engine::Vector3::Zero())
                : nullptr;
        if (icon == nullptr || button == nullptr) {
            // An icon that can't fly counts as landed at once. Without this the count would not
            // reach `icons` and the parent would stay visible.
            if (++_bricksLanded == icons) {
                SetActive(_collectBrickItemParent, false);
            }
        } else {
            if (auto* item = icon->GetComponent<CollectBrickItem>()) {
                item->Initialize(std::to_string(label));
            }
            engine::Transform& transform = icon->GetTransform();
            transform.SetLocalPosition({engine::Random::Range(-IconSpread, IconSpread),
                                        engine::Random::Range(-IconSpread, IconSpread), 0.0f});
            transform.SetLocalScale(engine::Vector3::Zero());
            // The icon pops up to 1.75 in 0.2 s and settles at 1.2 over 0.8 s, 1 s together, which
            // matches the length of its flight below.
            engine::Sequence& grow = engine::Tweens::CreateSequence();
            grow.Append(engine::Tweens::Scale(transform, 1.75f, 0.2f))
                .Append(engine::Tweens::Scale(transform, 1.2f, 0.8f));
            grow.SetUpdate(engine::TweenClock::Unscaled).SetLink(*icon);
            const engine::ObjectRef<TournamentBarUI> self(this);
            const engine::ObjectRef<engine::GameObject> flying(icon);
            // Every canvas is drawn as an overlay, so the button's world point is where it shows.
            engine::Tweens::Move(transform, button->GetTransform().Position(), 1.0f)
                .SetEase(engine::Ease::InBack)
                .SetUpdate(engine::TweenClock::Unscaled)
                .OnComplete([self, flying, icons] {
                    // Both are checked on landing, because the bar or the icon may have been
                    // destroyed during the flight.
                    if (self && flying) {
                        self->BrickArrived(*flying, icons);
                    }
                });
        }
        // Staggers the icons: with 4 of them, the last starts about 0.15 s after the first and
        // lands about 1.15 s after it.
        co_await engine::WaitForSeconds(0.05);
    }
    co_await engine::WaitForSeconds(1.0);
}

void TournamentBarUI::BrickArrived(engine::GameObject& icon, int iconCount) {
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        // The icon goes back to the pool for reuse, so it must not be touched after this.
        pools->Despawn(icon);
    }
    if (engine::Button* button = _tournamentBarButton.Get()) {
        engine::Transform& transform = button->GetTransform();
        // Landings can come faster than a 0.2 s shake ends. Stopping the old shake and restoring
        // the saved scale keeps the button from drifting in size.
        engine::Tweens::Kill(transform);
        transform.SetLocalScale(_buttonScale);
        engine::Tweens::ShakeScale(transform, 0.2f, 0.1f, 10, 90.0f, true)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
    // The last landing hides the parent, whichever icon it is, as landings are counted and not
    // matched to an index.
    if (++_bricksLanded == iconCount) {
        SetActive(_collectBrickItemParent, false);
    }
}

}  // namespace quendle
