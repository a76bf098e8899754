/*
 * Runs the chest popup through its two states. ArrangePopup takes the reward and the callbacks
 * from the arguments and shows the closed chest; the first press on the claim button reveals the
 * rewards and runs the open callback. A later press, the close button or Close all end in
 * CloseOnce, which hands over the close callback a single time.
 */
#include "game/meta/quests/QuestRewardPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/popups/QuestRewardPopupArgs.h"
#include "game/meta/profile/TimeController.h"

namespace quendle {
namespace {

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const engine::ObjectRef<engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void QuestRewardPopup::ArrangePopup(PopupArgs& popupArgs) {
    // Arguments of another type still supply the close action, but leave the reward and the open
    // action unset, which the code below tolerates.
    if (auto* args = dynamic_cast<QuestRewardPopupArgs*>(&popupArgs)) {
        _questReward = args->QuestReward;
        _onChestOpen = args->OnChestOpen;
    }
    _onClose = popupArgs.OnPopupClose;
    // ArrangePopup and Start each lay out the closed chest, so their order doesn't matter, and
    // neither can hide rewards that are already revealed.
    if (!_isChestOpened) {
        ArrangeClosed();
    }
}

void QuestRewardPopup::Start() {
    if (!_isChestOpened) {
        ArrangeClosed();
    }
}

void QuestRewardPopup::ArrangeClosed() {
    SetText(_claimRewardText, "open");
    for (const auto& row :
         {_lifeRewardRectTransform, _infiniteLifeRewardRectTransform, _goldRewardRectTransform}) {
        SetShown(row, false);
    }
    for (const auto& row : _powerUpRewardsRectTransform) {
        SetShown(row, false);
    }
    if (_rewardsCanvasGroup) {
        _rewardsCanvasGroup->GetGameObject().SetActive(false);
    }
}

void QuestRewardPopup::ArrangeOpen() {
    SetText(_claimRewardText, "claim");
    if (_claimRewardButton) {
        // The same button closes the popup once the chest is open, so it is locked until the
        // rewards have faded in; a quick double press can't skip them.
        _claimRewardButton->SetInteractable(false);
    }
    if (_questReward) {
        const QuestReward& reward = *_questReward;
        SetShown(_lifeRewardRectTransform, reward.LifeRewardAmount > 0);
        SetText(_lifeRewardText, "+" + std::to_string(reward.LifeRewardAmount));
        SetShown(_infiniteLifeRewardRectTransform, reward.InfiniteLifeRewardMinutes > 0);
        SetText(_infiniteLifeRewardText,
                TimeController::GetPrettyTimeText(reward.InfiniteLifeRewardMinutes * 60, false));
        SetShown(_goldRewardRectTransform, reward.GoldRewardAmount > 0);
        SetText(_goldRewardText, "+" + std::to_string(reward.GoldRewardAmount));
        for (std::size_t i = 0; i < _powerUpRewardsRectTransform.size(); ++i) {
            // The popup has a fixed set of rows and the reward a list of any length, so a row
            // without an entry, or with an amount of 0, is hidden. Entries beyond the last row are
            // not shown.
            const bool shown =
                i < reward.PowerUpRewardList.size() && reward.PowerUpRewardList[i].powerUpAmount > 0;
            SetShown(_powerUpRewardsRectTransform[i], shown);
            if (shown && i < _powerUpRewardsText.size()) {
                SetText(_powerUpRewardsText[i],
                        "+" + std::to_string(reward.PowerUpRewardList[i].powerUpAmount));
            }
        }
    }
    if (_chestImage) {
        engine::Tweens::AnchorPosY(*_chestImage, ChestMoveTargetY, 0.6f).SetEase(engine::Ease::OutSine);
    }
    engine::CanvasGroup* group = _rewardsCanvasGroup.Get();
    // With no group there is no fade whose end could unlock the button, so it is unlocked here.
    if (group == nullptr) {
        if (_claimRewardButton) {
            _claimRewardButton->SetInteractable(true);
        }
        return;
    }
    // Made transparent before it is activated, so that the rewards don't flash up during the 0.25
    // second delay.
    group->SetAlpha(0.0f);
    group->GetGameObject().SetActive(true);
    // The callback captures just a reference to the button, not the popup, as the popup may be
    // closed before the fade ends.
    const engine::ObjectRef<engine::Button> button = _claimRewardButton;
    engine::Tweens::Fade(*group, 1.0f, 0.2f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(engine::TweenClock::Unscaled)
        .OnComplete([button] {
            if (engine::Button* ready = button.Get()) {
                ready->SetInteractable(true);
            }
        });
}

void QuestRewardPopup::OnClaimRewardButtonClicked() {
    PlayClickButtonAudio();
    if (_isChestOpened) {
        CloseOnce();
        return;
    }
    // Set before the open callback runs, so that another press closes the popup instead of
    // granting the chest again.
    _isChestOpened = true;
    ArrangeOpen();
    if (_onChestOpen) {
        _onChestOpen();
    }
}

void QuestRewardPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    CloseOnce();
}

void QuestRewardPopup::Close() {
    CloseOnce();
}

// The flag is raised before ClosePopup, so a second press during the closing, or a call from
// within it, can't run the close action twice.
void QuestRewardPopup::CloseOnce() {
    if (_closing) {
        return;
    }
    _closing = true;
    ClosePopup(true, _onClose);
}

}  // namespace quendle
