/*
 * On touching the fail area the block turns its collider off, starts to fade and is marked
 * destroyed without waiting for the fade; one already destroyed ignores the contact.
 */
#include "game/field/RandomBlockController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace quendle {

void RandomBlockController::OnTriggerEnter(engine::Collider& other) {
    if (IsDestroyed() || !other.GetGameObject().CompareTag("FailArea")) {
        return;
    }
    SetColliderStatus(false);
    if (SpriteRenderer) {
        engine::Tweens::Fade(*SpriteRenderer, 0.0f, FadeSeconds);
    }
    SetDestroyStatus(true);
}

}  // namespace quendle
