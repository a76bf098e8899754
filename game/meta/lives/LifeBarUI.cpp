/*
 * Two paths write to the same number and icon. LifeCheck keeps calling UpdateLifeVariables, which
 * shows what LifeController derives at that moment, while CollectLife and CollectInfiniteLife
 * launch icons whose landings move the display on step by step. The freeze that keeps the two
 * apart has to be set beforehand through SetLifeBarFreezeStatus, since neither collect method sets
 * it. _iconsFlying counts the icons still to land, and the one that brings it to 0 runs
 * FinishFlyIn, which lifts the freeze and shows the real state again.
 */
#include "game/meta/lives/LifeBarUI.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/LifePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/TimeController.h"
#include "plugins/VeltoCoroutineController.h"

namespace quendle {
namespace {

constexpr float TextScaleSeconds = 0.2f;
constexpr float TextRiseSeconds = 1.0f;
constexpr float TextRise = 50.0f;
// The fade starts at 0.75 s and takes 0.25 s, so the text is gone just as its 1 s rise ends.
constexpr float TextFadeDelay = 0.75f;
constexpr float TextFadeSeconds = 0.25f;
constexpr float IconGrowSeconds = 0.2f;
constexpr float IconGrowScale = 1.75f;
constexpr float IconSettleSeconds = 0.8f;
constexpr float IconSettleScale = 1.2f;
// Equal to growing plus settling, 0.2 + 0.8 s, so an icon reaches the heart at its settled scale.
constexpr float IconFlightSeconds = 1.0f;
constexpr double IconGapSeconds = 0.05;
constexpr double AfterLastIconSeconds = 1.0;
// Start offsets of the hearts: whole numbers from -20 to 19.
constexpr int IconSpreadMin = -20;
constexpr int IconSpreadEnd = 20;

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void LifeBarUI::Start() {
    // The controllers are looked up just this once. Without a locator the references stay empty,
    // and a refresh then returns before it touches the bar.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _lifeController = locator->LifeController;
        _popupController = locator->PopupController;
        _timeController = locator->TimeController;
        _audioController = locator->AudioController;
    }
    UpdateLifeVariables();
    StartLifeCheckCoroutine();
}

void LifeBarUI::StartLifeCheckCoroutine() {
    StartRoutine(LifeCheck());
}

engine::Routine LifeBarUI::LifeCheck() {
    // Lined up with the real-time clock's seconds, then once a second of real time.
    const double now = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitForSecondsRealtime(now - std::floor(now));
    while (true) {
        UpdateLifeVariables();
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

void LifeBarUI::SetAmount(int amount) {
    if (engine::Text* text = _lifeAmountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

// Works out the description and the add button on every call, frozen or not; the freeze holds back
// just the number and the switch between number and infinite icon.
void LifeBarUI::UpdateLifeVariables() {
    const LifeController* lives = _lifeController.Get();
    if (lives == nullptr) {
        return;
    }
    engine::GameObject* amountObject = _lifeAmountText ? &_lifeAmountText->GetGameObject() : nullptr;
    if (!_lifeBarFreezed) {
        SetAmount(lives->GetCurrentLife());
    }
    std::string description;
    bool addable = false;
    if (lives->IsLifeInfinite()) {
        if (!_lifeBarFreezed) {
            SetShown(_lifeInfiniteImage.Get(), true);
            SetShown(amountObject, false);
        }
        // The window's last second still counts as infinite with 0 s left, so the countdown shows
        // 1 s there instead of 0.
        const int left = lives->CalculateTimestampToEndInfiniteLife();
        description = TimeController::GetPrettyTimeTextAlternate(left <= 0 ? 1 : left, true);
    } else {
        if (!_lifeBarFreezed) {
            SetShown(_lifeInfiniteImage.Get(), false);
            SetShown(amountObject, true);
        }
        if (!lives->IsLifeFull()) {
            // The remainder is 0 when the time to full is a whole number of refills. Right after
            // one life is lost from full, 1800 % 1800 gives 0, and the bar shows the full 1800 s
            // rather than an empty countdown.
            const int next = lives->CalculateTimestampToNextLife();
            description =
                TimeController::GetPrettyTimeTextAlternate(next == 0 ? DefaultNextLifeSeconds : next, true);
            // The add button can be pressed only while a life is missing; full and infinite lives
            // both leave it disabled.
            addable = true;
        } else {
            description = FullText;
        }
    }
    if (engine::Text* text = _lifeDescText.Get()) {
        text->SetText(description);
    }
    if (engine::Button* button = _lifeAddButton.Get()) {
        button->SetInteractable(addable);
    }
}

void LifeBarUI::OnLifeButtonClicked(ShowLifePopupLocations location) {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayOneShot(audio->AudioOpen);
    }
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowLifePopup(std::make_shared<LifePopupArgs>(location));
    }
}

// Expects the lives to be in the profile already, because FlyHearts finds its starting number by
// subtracting lifeAmount from the current count.
void LifeBarUI::CollectLife(int lifeAmount) {
    if (lifeAmount <= 0) {
        _lifeBarFreezed = false;
        return;
    }
    // The parent is shown before the deferred call, so it is already active when the icons and the
    // text appear under way.
    SetShown(_collectLifeItemParent.Get(), true);
    const engine::ObjectRef<LifeBarUI> self(this);
    velto::VeltoCoroutineController::DoAfterFixedUpdate([self, lifeAmount] {
        // The bar can be destroyed before the deferred call runs, so it is looked up again through
        // the reference instead of captured as a raw pointer.
        if (LifeBarUI* bar = self.Get()) {
            bar->StartRoutine(bar->FlyHearts(lifeAmount));
            bar->ShowPlusText("+" + std::to_string(lifeAmount));
        }
    });
}

void LifeBarUI::CollectInfiniteLife(int infiniteLifeRewardMinutes) {
    if (infiniteLifeRewardMinutes <= 0) {
        _lifeBarFreezed = false;
        return;
    }
    SetShown(_collectLifeItemParent.Get(), true);
    const engine::ObjectRef<LifeBarUI> self(this);
    velto::VeltoCoroutineController::DoAfterFixedUpdate([self, infiniteLifeRewardMinutes] {
        if (LifeBarUI* bar = self.Get()) {
            // A single icon stands for the whole grant, however many minutes it has, so its
            // landing alone finishes the fly-in.
            bar->_iconsFlying = 1;
            bar->_heartScale = bar->_lifeImageRectTransform
                                   ? bar->_lifeImageRectTransform->GetTransform().LocalScale()
                                   : engine::Vector3{1.0f, 1.0f, 1.0f};
            bar->LaunchIcon(bar->_collectInfiniteLifeItemPrefab, engine::Vector3::Zero(), true);
            // The formatter is given seconds: a grant of 15 minutes is passed as 900.
            bar->ShowPlusText("+" + TimeController::GetPrettyTimeText(infiniteLifeRewardMinutes * 60, false));
        }
    });
}

void LifeBarUI::ShowPlusText(const std::string& text) {
    engine::Text* label = _collectLifeAmountText.Get();
    if (label == nullptr) {
        return;
    }
    engine::RectTransform* rect = label->GetComponent<engine::RectTransform>();
    // A text from an earlier reward may still be fading, and the end of that fade would hide the
    // label in the middle of the new one. Its tweens go first, then alpha, scale and position
    // return to their starting values.
    engine::Tweens::KillObject(label->GetGameObject());
    label->SetText(text);
    engine::Color color = label->GetColor();
    color.a = 1.0f;
    label->SetColor(color);
    label->GetTransform().SetLocalScale(engine::Vector3::Zero());
    if (rect != nullptr) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    label->GetGameObject().SetActive(true);
    // These tweens run on the unscaled clock, so a change of the game's time scale doesn't slow or
    // stop them.
    engine::Tweens::Scale(label->GetTransform(), 1.0f, TextScaleSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(engine::TweenClock::Unscaled);
    if (rect != nullptr) {
        engine::Tweens::AnchorPosY(*rect, TextRise, TextRiseSeconds)
            .SetEase(engine::Ease::InCubic)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
    const engine::ObjectRef<engine::Text> handle(label);
    engine::Tweens::Fade(*label, 0.0f, TextFadeSeconds)
        .SetDelay(TextFadeDelay)
        .SetEase(engine::Ease::InCubic)
        .SetUpdate(engine::TweenClock::Unscaled)
        .OnComplete([handle] {
            if (engine::Text* faded = handle.Get()) {
                faded->GetGameObject().SetActive(false);
            }
        });
}

engine::Routine LifeBarUI::FlyHearts(int lifeAmount) {
    const LifeController* lives = _lifeController.Get();
    // Counts up from the value before the reward: with 5 lives now and 2 just granted it starts at
    // 3, and the two landings show 4 and 5.
    _shownLife = (lives != nullptr ? lives->GetCurrentLife() : 0) - lifeAmount;
    _heartScale = _lifeImageRectTransform ? _lifeImageRectTransform->GetTransform().LocalScale()
                                          : engine::Vector3{1.0f, 1.0f, 1.0f};
    // Set to the full amount before the first launch. LaunchIcon lowers it at once when it can't
    // spawn an icon, and a count raised heart by heart would reach 0 after the first such failure
    // and end the fly-in early.
    _iconsFlying = lifeAmount;
    for (int icon = 0; icon < lifeAmount; ++icon) {
        const engine::Vector3 start{static_cast<float>(engine::Random::Range(IconSpreadMin, IconSpreadEnd)),
                                    static_cast<float>(engine::Random::Range(IconSpreadMin, IconSpreadEnd)),
                                    0.0f};
        LaunchIcon(_collectLifeItemPrefab, start, false);
        if (icon + 1 < lifeAmount) {
            co_await engine::WaitForSeconds(IconGapSeconds);
        }
    }
    co_await engine::WaitForSeconds(AfterLastIconSeconds);
}

// Spawns one icon at localStart inside the container and sends it to the heart. An icon that can't
// fly is still counted as landed, so the number and the end of the fly-in come out right without
// it.
void LifeBarUI::LaunchIcon(const std::string& templateName, engine::Vector3 localStart, bool infinite) {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    engine::GameObject* container = _collectLifeItemContainer.Get();
    engine::GameObject* icon = pools != nullptr && container != nullptr
                                   ? pools->SpawnLocal(templateName, &container->GetTransform(), localStart)
                                   : nullptr;
    const engine::RectTransform* heart = _lifeImageRectTransform.Get();
    if (icon == nullptr || heart == nullptr) {
        // Nothing to fly: the count goes up at once.
        if (!infinite) {
            SetAmount(++_shownLife);
        }
        // An infinite grant changes no number here; FinishFlyIn's refresh brings up the infinite
        // icon.
        if (--_iconsFlying == 0) {
            FinishFlyIn();
        }
        return;
    }
    engine::Transform& transform = icon->GetTransform();
    // A pooled icon can come back with the scale its last flight left, so it starts again from
    // zero.
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::Sequence& grow = engine::Tweens::CreateSequence();
    grow.Append(engine::Tweens::Scale(transform, IconGrowScale, IconGrowSeconds))
        .Append(engine::Tweens::Scale(transform, IconSettleScale, IconSettleSeconds));
    grow.SetUpdate(engine::TweenClock::Unscaled);
    grow.SetLink(*icon);
    const engine::ObjectRef<LifeBarUI> self(this);
    const engine::ObjectRef<engine::GameObject> flying(icon);
    // The target is the heart's world position at launch; the flight doesn't follow the heart if
    // it moves later.
    engine::Tweens::Move(transform, heart->GetTransform().Position(), IconFlightSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(engine::TweenClock::Unscaled)
        .OnComplete([self, flying, infinite] {
            LifeBarUI* bar = self.Get();
            engine::GameObject* landed = flying.Get();
            if (bar != nullptr && landed != nullptr) {
                bar->IconArrived(*landed, infinite);
            }
        });
}

// Runs once for each landed icon: returns it to the pool, shakes the heart and moves the display
// on by one step.
void LifeBarUI::IconArrived(engine::GameObject& icon, bool infinite) {
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        pools->Despawn(icon);
    }
    if (engine::RectTransform* heart = _lifeImageRectTransform.Get()) {
        engine::Transform& transform = heart->GetTransform();
        // Hearts are launched 0.05 s apart, so the previous shake may still be running. Stopping
        // it and restoring the scale saved at the start of the fly-in keeps the heart from
        // drifting in size from one shake to the next.
        engine::Tweens::Kill(transform);
        transform.SetLocalScale(_heartScale);
        engine::Tweens::ShakeScale(transform, 0.2f, 0.3f, 10, 90.0f, true)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
    // The infinite icon and the number are switched by hand, because the periodic refresh leaves
    // both alone while the bar is frozen.
    if (infinite) {
        SetShown(_lifeInfiniteImage.Get(), true);
        SetShown(_lifeAmountText ? &_lifeAmountText->GetGameObject() : nullptr, false);
    } else {
        SetAmount(++_shownLife);
    }
    if (--_iconsFlying == 0) {
        FinishFlyIn();
    }
}

void LifeBarUI::FinishFlyIn() {
    SetShown(_collectLifeItemParent.Get(), false);
    // Cleared before the refresh, which would otherwise skip the number and the icon. The refresh
    // then replaces the counted-up number with the real one, including a life lost or refilled
    // during the flight.
    _lifeBarFreezed = false;
    UpdateLifeVariables();
}

}  // namespace quendle
