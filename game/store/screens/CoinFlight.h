#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace quendle {

// The pieces of a coin-collect animation that the store screens and the top bar share: the
// "+amount" label that pops up and fades, and single coins that fly from the pool into a gold
// icon. Each screen times its own coins and counts their value.
class CoinFlight final {
public:
    static constexpr int CoinCount = 5;
    static constexpr float CoinGapSeconds = 0.05f;
    static constexpr float FlightSeconds = 1.0f;
    static constexpr float AfterLastCoinSeconds = 1.0f;

    // How a coin grows while it flies: to `peak` in 0.2 s, then to `settle` in the rest of its
    // flight (no second step when `settle` is `peak`).
    struct Growth {
        float peak = 1.0f;
        float settle = 1.0f;
    };

    // The label above the counter: `holder` pops in from scale 0 at its anchor, rises by `rise`
    // (anchored units, or world units with `riseInWorld`) with `riseEase`, and `text` fades after
    // 0.75 s and then hides the holder. The label may be its own holder.
    struct Label {
        engine::RectTransform* holder = nullptr;
        engine::Text* text = nullptr;
        float rise = 0.0f;
        bool riseInWorld = false;
        engine::Ease riseEase = engine::Ease::InCubic;
    };

    // Where a rectangle's centre is in the world, whatever its pivot: where coins aim.
    static engine::Vector3 WorldPoint(const engine::RectTransform& target);

    // "+N" for a gain, "-N" for a loss.
    static void PlayLabel(const Label& label, int change, engine::TweenClock clock);

    // Flies a coin just taken from a pool to `target`; on arrival the target stops its tweens,
    // is set back to scale 1 and shaken, the coin goes back to its pool and `onArrived` runs.
    static void Launch(engine::GameObject& coin, Growth growth, engine::RectTransform& target,
                       engine::TweenClock clock, std::function<void()> onArrived);
};

}  // namespace quendle
