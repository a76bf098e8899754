/*
 * Plays one set of sample tweens shortly after the start, touching position, size, colour and
 * scale, and logs when they are through.
 */
#include "game/startup/StarterOptimization.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace quendle {

void StarterOptimization::Start() {
    StartRoutine(WarmUp());
}

engine::Routine StarterOptimization::WarmUp() {
    co_await engine::NextFrame();
    engine::GameObject* mover = TweenSample.Get();
    engine::RectTransform* rect = TweenSample2.Get();
    engine::Image* image = TweenSample3.Get();
    engine::SpriteRenderer* sprite = TweenSample4.Get();
    // All four samples are dereferenced below, so a single missing one skips the whole warm-up.
    if (mover == nullptr || rect == nullptr || image == nullptr || sprite == nullptr) {
        engine::Log::Warning("StarterOptimization: tween samples missing; warm-up skipped");
        co_return;
    }
    engine::Sequence& sequence = engine::Tweens::CreateSequence();
    // Inserted at time 0, the five tweens run side by side and the sequence lasts one
    // SampleDuration, not five.
    sequence.Insert(0.0f, engine::Tweens::MoveX(mover->GetTransform(), 1.0f, SampleDuration));
    sequence.Insert(0.0f, engine::Tweens::SizeDelta(*rect, engine::Vector2{0.0f, 0.0f}, SampleDuration));
    sequence.Insert(0.0f, engine::Tweens::ColorTo(*image, engine::Color::Black(), SampleDuration));
    sequence.Insert(0.0f, engine::Tweens::ColorTo(*sprite, engine::Color::Black(), SampleDuration));
    sequence.Insert(0.0f, engine::Tweens::Scale(rect->GetTransform(), engine::Vector3::One(), SampleDuration)
                              .SetEase(engine::Ease::OutQuad));
    // Appended, so it runs after the tweens. The routine itself ends here without waiting for the
    // sequence.
    sequence.AppendCallback([] { engine::Log::Warning("Optimization Completed!"); });
}

}  // namespace quendle
