/*
 * Shrinks a badge to nothing and deactivates its object from the tween's completion callback,
 * which runs after Hide has returned.
 */
#include "game/core/BadgeTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace quendle {

void BadgeTweens::Hide(engine::RectTransform& badge) {
    // Stopped first, so that an earlier tween cannot work against the shrink.
    engine::Tweens::Kill(badge);
    const engine::ObjectRef<engine::RectTransform> handle(badge);
    engine::Tweens::Scale(badge.GetTransform(), 0.0f, HideSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(engine::TweenClock::Unscaled)
        .OnComplete([handle] {
            // The badge may be gone by now, so the callback asks the handle instead of keeping a
            // reference.
            if (engine::RectTransform* hidden = handle.Get()) {
                hidden->GetGameObject().SetActive(false);
            }
        });
}

}  // namespace quendle
