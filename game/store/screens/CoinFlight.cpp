/*
 * Runs the tweens of a gold change: a signed label that pops, rises and fades, and coins that grow
 * while they fly to an icon. The functions keep no state of their own; what must outlive a call is
 * captured in the completion callbacks. Those callbacks hold object references and test them,
 * since a screen can close while its tweens still run. The caller picks the tween clock, which
 * drives every tween started here.
 */
#include "game/store/screens/CoinFlight.h"

#include <cstdlib>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quendle {
namespace {

constexpr float LabelPopSeconds = 0.2f;
constexpr float LabelRiseSeconds = 1.0f;
// Delay and fade add up to 1.0 s, the length of the rise, so the label disappears just as it
// reaches its top.
constexpr float LabelFadeDelaySeconds = 0.75f;
constexpr float LabelFadeSeconds = 0.25f;
constexpr float CoinPeakSeconds = 0.2f;

}  // namespace

// The bounds give a corner and a size, so half the size is added: x 10 with width 4 aims at 12. A
// Rect has no depth, hence z comes from the transform.
engine::Vector3 CoinFlight::WorldPoint(const engine::RectTransform& target) {
    const engine::Rect bounds = target.WorldBounds();
    return {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f,
            target.GetTransform().Position().z};
}

void CoinFlight::PlayLabel(const Label& label, int change, engine::TweenClock clock) {
    if (label.holder == nullptr || label.text == nullptr) {
        return;
    }
    engine::RectTransform& holder = *label.holder;
    engine::Text& text = *label.text;
    // A label can be played again before its last run has ended. Without these calls the earlier
    // fade could finish during the new run and hide the holder.
    engine::Tweens::Kill(holder);
    engine::Tweens::Kill(text);
    // The sign is written separately from the absolute value: -50 gives "-50", 50 gives "+50" and
    // 0 gives "+0".
    text.SetText((change < 0 ? "-" : "+") + std::to_string(std::abs(change)));
    text.SetAlpha(1.0f);
    engine::Transform& transform = holder.GetTransform();
    transform.SetLocalScale(engine::Vector3::Zero());
    holder.SetAnchoredPosition({0.0f, 0.0f});
    holder.GetGameObject().SetActive(true);
    engine::Tweens::Scale(transform, 1.0f, LabelPopSeconds).SetEase(engine::Ease::OutQuad).SetUpdate(clock);
    // The world rise is added to the current height, so the holder must already be back at its
    // anchor. The anchored rise needs no such sum, as it starts from 0.
    engine::Tween& rise =
        label.riseInWorld
            ? engine::Tweens::MoveY(transform, transform.Position().y + label.rise, LabelRiseSeconds)
            : engine::Tweens::AnchorPosY(holder, label.rise, LabelRiseSeconds);
    rise.SetEase(label.riseEase).SetUpdate(clock);
    const engine::ObjectRef<engine::GameObject> shown(&holder.GetGameObject());
    engine::Tweens::Fade(text, 0.0f, LabelFadeSeconds)
        .SetDelay(LabelFadeDelaySeconds)
        .SetEase(engine::Ease::InCubic)
        .SetUpdate(clock)
        .OnComplete([shown] {
            if (engine::GameObject* object = shown.Get()) {
                object->SetActive(false);
            }
        });
}

void CoinFlight::Launch(engine::GameObject& coin, Growth growth, engine::RectTransform& target,
                        engine::TweenClock clock, std::function<void()> onArrived) {
    engine::Transform& transform = coin.GetTransform();
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::Sequence& grow = engine::Tweens::CreateSequence();
    grow.Append(engine::Tweens::Scale(transform, growth.peak, CoinPeakSeconds));
    // With peak 1.2 and settle 0.8 the coin grows for 0.2 s and shrinks for 0.8 s, which together
    // fill the 1.0 s flight.
    if (growth.settle != growth.peak) {
        grow.Append(engine::Tweens::Scale(transform, growth.settle, FlightSeconds - CoinPeakSeconds));
    }
    grow.SetUpdate(clock);
    grow.SetLink(coin);
    const engine::ObjectRef<engine::RectTransform> icon(&target);
    const engine::ObjectRef<engine::GameObject> flying(&coin);
    // The aim point is worked out once, at launch; an icon that moves during the flight is not
    // followed.
    engine::Tweens::Move(transform, WorldPoint(target), FlightSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(clock)
        .OnComplete([icon, flying, clock, onArrived = std::move(onArrived)] {
            if (engine::RectTransform* arrivedAt = icon.Get()) {
                engine::Transform& iconTransform = arrivedAt->GetTransform();
                // Coins can land while the shake of the one before still runs. Stopping it and
                // restoring scale 1 keeps each shake from starting at a distorted size.
                engine::Tweens::Kill(iconTransform);
                iconTransform.SetLocalScale({1.0f, 1.0f, 1.0f});
                engine::Tweens::ShakeScale(iconTransform, 0.2f, 0.3f, 10, 90.0f, true).SetUpdate(clock);
            }
            if (engine::GameObject* arrived = flying.Get()) {
                if (engine::ObjectPools* back = engine::ObjectPools::Current()) {
                    back->Despawn(*arrived);
                }
            }
            // Runs even if the icon or the coin has gone, so a caller that counts arrivals still
            // gets one for each completed flight.
            if (onArrived) {
                onArrived();
            }
        });
}

}  // namespace quendle
