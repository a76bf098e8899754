#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "game/records/QuestTypes.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace quendle {

class GoldBarUI;
class LifeBarUI;

// What the two quest widgets share: the chest claim and the claim button's pulse.
class QuestClaim final {
public:
    static constexpr const char* ClaimRewardButtonAnimation = "QuestButtonAnim";

    // Draws the chest and opens its popup. Opening it freezes the bars it will fill, grants it and
    // runs `onGranted` (the quest's reset); closing it flies the rewards into the bars, but only
    // when the chest was opened: a chest closed unopened granted nothing.
    static void Claim(QuestTypes questType, const engine::ObjectRef<GoldBarUI>& goldBar,
                      const engine::ObjectRef<LifeBarUI>& lifeBar, std::function<void()> onGranted);
    // Plays the pulse from where the reference animator is, so that every claim button pulses in
    // step; or stops it and puts the button's scale back.
    static void SetPulse(engine::Animator* animator, const engine::Animator* reference,
                         engine::Button* button, float initialScale, bool playing);
};

}  // namespace quendle
