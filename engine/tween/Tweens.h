#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Object;
class RectTransform;
class SpriteRenderer;
class Transform;
class WorldText;
struct Color;

// Shortcuts for the tweens game code makes, on TweenManager::Current(). Every tween of an
// object's part is linked to it: its target key is the part (kill by it), its owner the object
// (kill everything on the object), and it dies quietly, without another write or callback, once
// the part or its object is destroyed.
class Tweens final {
public:
    static TweenManager& Manager() { return TweenManager::Current(); }

    static Tweener& Float(float from, float to, float duration, std::function<void(float)> onValue) {
        return Manager().Float(from, to, duration, std::move(onValue));
    }
    static Tweener& DelayedCall(float seconds, Tween::Callback callback) {
        return Manager().DelayedCall(seconds, std::move(callback));
    }
    static Sequence& CreateSequence() { return Manager().CreateSequence(); }

    // World position, or one of its coordinates.
    static Tweener& Move(Transform& transform, Vector3 to, float duration);
    static Tweener& MoveX(Transform& transform, float to, float duration);
    static Tweener& MoveY(Transform& transform, float to, float duration);
    static Tweener& LocalMove(Transform& transform, Vector3 to, float duration);
    static Tweener& LocalMoveX(Transform& transform, float to, float duration);
    static Tweener& LocalMoveY(Transform& transform, float to, float duration);
    static Tweener& Scale(Transform& transform, Vector3 to, float duration);
    static Tweener& Scale(Transform& transform, float to, float duration) {
        return Scale(transform, Vector3(to, to, to), duration);
    }
    static Tweener& LocalAngle(Transform& transform, float degrees, float duration);
    // Swings the local scale about where it starts and comes back to it; linear unless told
    // otherwise. The swings come from the engine's generator (Random).
    static Tweener& ShakeScale(Transform& transform, float duration, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    // Widgets: the rectangle's size and anchored position (its scale is its Transform's).
    static Tweener& SizeDelta(RectTransform& rect, Vector2 to, float duration);
    static Tweener& AnchorPos(RectTransform& rect, Vector2 to, float duration);
    static Tweener& AnchorPosX(RectTransform& rect, float to, float duration);
    static Tweener& AnchorPosY(RectTransform& rect, float to, float duration);
    // Colours and alphas of images and texts, sprites and canvas groups; the fill of an image.
    static Tweener& ColorTo(Graphic& graphic, Color to, float duration);
    static Tweener& Fade(Graphic& graphic, float alpha, float duration);
    static Tweener& ColorTo(SpriteRenderer& sprite, Color to, float duration);
    static Tweener& Fade(SpriteRenderer& sprite, float alpha, float duration);
    static Tweener& Size(SpriteRenderer& sprite, Vector2 to, float duration);
    static Tweener& ColorTo(WorldText& text, Color to, float duration);
    static Tweener& Fade(WorldText& text, float alpha, float duration);
    static Tweener& Fade(CanvasGroup& group, float alpha, float duration);
    static Tweener& FillAmount(Image& image, float to, float duration);

    // A generic tween of a value of `part` (any component, or an object) with getter and setter.
    template <typename T>
    static Tweener& To(Object& part, const GameObject& owner, std::function<T()> getter,
                       std::function<void(const T&)> setter, T end, float duration) {
        Tweener& tween = Manager().To<T>(std::move(getter), std::move(setter), end, duration);
        tween.SetTarget(Link(part, owner));
        return tween;
    }

    // The target of a tween on `part` of `owner`; alive while both are.
    static TweenTarget Link(const Object& part, const GameObject& owner);
    static TweenTarget Link(const Transform& transform);

    // Kills the tweens whose target is the part (or the object, for everything on it).
    static int Kill(const void* target, bool complete = false) { return Manager().Kill(target, complete); }
    // A widget's tweens are those of its Transform and of its RectTransform alike.
    static int Kill(const Transform& transform, bool complete = false);
    static int Kill(const RectTransform& rect, bool complete = false);
    static int Kill(const Object& part, bool complete = false) {
        return Kill(static_cast<const void*>(&part), complete);
    }
    // Everything on the object and, with `children`, on its whole subtree.
    static int KillObject(const GameObject& object, bool children = true, bool complete = false);
    static bool IsTweening(const void* target) { return Manager().IsTweening(target); }
};

}  // namespace engine
