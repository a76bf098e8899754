/*
 * Builds ready-made tweens for engine objects and kills them by part or by object tree. A shortcut
 * wraps a part in a getter and a setter, hands them to the current manager and links the tween to
 * the part and its GameObject. The getter runs when the tween begins, not when the shortcut is
 * called; the setter runs on later writes for as long as the link says the target is alive. The
 * lambdas hold raw pointers, so a new shortcut must set a link as well. Start and end values live
 * in state shared by a tween's two functions.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/ShakePath.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"

namespace engine {

// The check holds what Life() returns and not the objects, so it can be asked after they are
// destroyed without reading them. Both lives count, since a part can go while its object stays.
TweenTarget Tweens::Link(const Object& part, const GameObject& owner) {
    return TweenTarget{&part, &owner, [partLife = part.Life(), ownerLife = owner.Life()] {
                           return partLife->alive && ownerLife->alive;
                       }};
}

// A transform is matched by its own address, but its life is taken from the GameObject that
// carries it.
TweenTarget Tweens::Link(const Transform& transform) {
    const GameObject& owner = transform.GetGameObject();
    return TweenTarget{&transform, &owner, [life = owner.Life()] { return life->alive; }};
}

namespace {

// Common path of the Vector3 shortcuts. The setter holds a raw Transform pointer, and the link set
// here is what stops it from being called once the object is gone.
Tweener& OnTransform(Transform& transform, std::function<Vector3()> getter,
                     std::function<void(const Vector3&)> setter, Vector3 end, float duration) {
    Tweener& tween = Tweens::Manager().To<Vector3>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(Tweens::Link(transform));
    return tween;
}

// The same for a single number: one coordinate or an angle.
Tweener& OnTransformFloat(Transform& transform, std::function<float()> getter,
                          std::function<void(const float&)> setter, float end, float duration) {
    Tweener& tween = Tweens::Manager().To<float>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(Tweens::Link(transform));
    return tween;
}

}  // namespace

Tweener& Tweens::Move(Transform& transform, Vector3 to, float duration) {
    // Copied into both lambdas, which run long after this call has returned.
    Transform* t = &transform;
    return OnTransform(
        transform, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}

Tweener& Tweens::MoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return OnTransformFloat(
        transform, [t] { return t->Position().x; },
        [t](const float& x) {
            // The position is read again at each write and only x is replaced, so a MoveY running
            // at the same time keeps its effect. With the transform at (1, 5, 0), writing x = 3
            // gives (3, 5, 0).
            Vector3 p = t->Position();
            t->SetPosition({x, p.y, p.z});
        },
        to, duration);
}

Tweener& Tweens::MoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return OnTransformFloat(
        transform, [t] { return t->Position().y; },
        [t](const float& y) {
            // x and z are taken as they stand now, not as they were when the tween began.
            Vector3 p = t->Position();
            t->SetPosition({p.x, y, p.z});
        },
        to, duration);
}

Tweener& Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return OnTransform(
        transform, [t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to,
        duration);
}

Tweener& Tweens::LocalMoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return OnTransformFloat(
        transform, [t] { return t->LocalPosition().x; },
        [t](const float& x) {
            // Works on the local position throughout, so y and z are kept relative to the parent
            // rather than to the world.
            Vector3 p = t->LocalPosition();
            t->SetLocalPosition({x, p.y, p.z});
        },
        to, duration);
}

Tweener& Tweens::LocalMoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return OnTransformFloat(
        transform, [t] { return t->LocalPosition().y; },
        [t](const float& y) {
            Vector3 p = t->LocalPosition();
            t->SetLocalPosition({p.x, y, p.z});
        },
        to, duration);
}

Tweener& Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return OnTransform(
        transform, [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to,
        duration);
}

// Degrees blend as plain numbers, without seeking the shorter way round: from a reading of 350 to
// 10 the angle goes down through 180.
Tweener& Tweens::LocalAngle(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    return OnTransformFloat(
        transform, [t] { return t->LocalAngle(); }, [t](const float& a) { t->SetLocalAngle(a); }, degrees,
        duration);
}

// The scale follows a ShakePath added to the scale found at the start. It is built with Create
// because there is no end value to blend towards.
Tweener& Tweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    struct State {
        Vector3 start;
        ShakePath path;
    };
    // Filled by the begin function and read by the apply function; both share it, and it lives as
    // long as they do.
    auto state = std::make_shared<State>();
    Transform* t = &transform;
    Tweener& tween = Manager().Create(
        duration,
        [state, t, duration, strength, vibrato, randomness, fadeOut](bool) {
            // Reading the scale and drawing the random path here means that a delayed shake swings
            // about the scale it finds after the delay. The random numbers are also drawn then, so
            // the order in which shakes begin decides which numbers they get. The relative flag
            // has no effect.
            state->start = t->LocalScale();
            state->path =
                ShakePath::Make(duration, strength, vibrato, randomness, fadeOut, Random::Generator());
        },
        [state, t](float progress) { t->SetLocalScale(state->start + state->path.Offset(progress)); });
    // Linear replaces the Tweener default of out-quad, so the path is walked at an even pace. A
    // caller can still set another ease on the returned tween.
    tween.SetEase(Ease::Linear).SetTarget(Link(transform));
    return tween;
}

namespace {

// Colours blend per channel, unclamped, so that back eases overshoot as they do for positions.
Color Blend(const Color& from, const Color& to, float progress) {
    // At progress 1.1 a channel going from 0 to 1 gives 1.1; nothing here brings it back into
    // range.
    return {from.r + (to.r - from.r) * progress, from.g + (to.g - from.g) * progress,
            from.b + (to.b - from.b) * progress, from.a + (to.a - from.a) * progress};
}

// Common path of the ColorTo shortcuts. It calls Create directly, because To would blend through
// TweenLerp and this uses Blend instead.
Tweener& OnColor(Object& part, const GameObject& owner, std::function<Color()> getter,
                 std::function<void(const Color&)> setter, Color end, float duration) {
    // First is the start colour and second the end colour; both are set when the tween begins.
    auto range = std::make_shared<std::pair<Color, Color>>();
    Tweener& tween = Tweens::Manager().Create(
        duration,
        [range, getter = std::move(getter), end](bool relative) {
            Color from = getter();
            // A relative end is added channel by channel, alpha included and without clamping: 0.8
            // plus 0.5 aims at 1.3.
            Color to = relative ? Color{from.r + end.r, from.g + end.g, from.b + end.b, from.a + end.a} : end;
            *range = {from, to};
        },
        [range, setter = std::move(setter)](float progress) {
            setter(Blend(range->first, range->second, progress));
        });
    tween.SetTarget(Tweens::Link(part, owner));
    return tween;
}

}  // namespace

// The target key is the RectTransform, not the object's Transform, which is why killing by
// Transform has to look for both.
Tweener& Tweens::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return To<Vector2>(
        rect, rect.GetGameObject(), [r] { return r->SizeDelta(); },
        [r](const Vector2& v) { r->SetSizeDelta(v); }, to, duration);
}

Tweener& Tweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return To<Vector2>(
        rect, rect.GetGameObject(), [r] { return r->AnchoredPosition(); },
        [r](const Vector2& v) { r->SetAnchoredPosition(v); }, to, duration);
}

Tweener& Tweens::AnchorPosX(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return To<float>(
        rect, rect.GetGameObject(), [r] { return r->AnchoredPosition().x; },
        [r](const float& x) {
            // y is read back at each write, so AnchorPosX and AnchorPosY can run together on one
            // rectangle.
            r->SetAnchoredPosition({x, r->AnchoredPosition().y});
        },
        to, duration);
}

Tweener& Tweens::AnchorPosY(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return To<float>(
        rect, rect.GetGameObject(), [r] { return r->AnchoredPosition().y; },
        [r](const float& y) {
            // The mirror case: x keeps whatever another tween or the layout last gave it.
            r->SetAnchoredPosition({r->AnchoredPosition().x, y});
        },
        to, duration);
}

// Blends alpha together with the other channels, so the alpha of `to` matters even when only a
// change of hue is wanted.
Tweener& Tweens::ColorTo(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return OnColor(
        graphic, graphic.GetGameObject(), [g] { return g->GetColor(); },
        [g](const Color& c) { g->SetColor(c); }, to, duration);
}

Tweener& Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return To<float>(
        graphic, graphic.GetGameObject(), [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); },
        alpha, duration);
}

Tweener& Tweens::ColorTo(SpriteRenderer& sprite, Color to, float duration) {
    SpriteRenderer* s = &sprite;
    return OnColor(
        sprite, sprite.GetGameObject(), [s] { return s->GetColor(); },
        [s](const Color& c) { s->SetColor(c); }, to, duration);
}

Tweener& Tweens::Fade(SpriteRenderer& sprite, float alpha, float duration) {
    SpriteRenderer* s = &sprite;
    return To<float>(
        sprite, sprite.GetGameObject(), [s] { return s->Alpha(); }, [s](const float& a) { s->SetAlpha(a); },
        alpha, duration);
}

Tweener& Tweens::Size(SpriteRenderer& sprite, Vector2 to, float duration) {
    SpriteRenderer* s = &sprite;
    return To<Vector2>(
        sprite, sprite.GetGameObject(), [s] { return s->Size(); }, [s](const Vector2& v) { s->SetSize(v); },
        to, duration);
}

Tweener& Tweens::ColorTo(WorldText& text, Color to, float duration) {
    WorldText* t = &text;
    return OnColor(
        text, text.GetGameObject(), [t] { return t->GetColor(); }, [t](const Color& c) { t->SetColor(c); },
        to, duration);
}

Tweener& Tweens::Fade(WorldText& text, float alpha, float duration) {
    WorldText* t = &text;
    // Alpha is read from and written through the whole colour. Fetching the colour anew for each
    // write keeps changes made to the other channels in the meantime.
    return To<float>(
        text, text.GetGameObject(), [t] { return t->GetColor().a; },
        [t](const float& a) { t->SetColor(t->GetColor().WithAlpha(a)); }, alpha, duration);
}

Tweener& Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return To<float>(
        group, group.GetGameObject(), [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); },
        alpha, duration);
}

Tweener& Tweens::FillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    return To<float>(
        image, image.GetGameObject(), [i] { return i->FillAmount(); },
        [i](const float& v) { i->SetFillAmount(v); }, to, duration);
}

// Returns the sum over both keys. With a Scale and an AnchorPos running on one widget, the first
// is found by the Transform and the second by the RectTransform, which makes 2.
int Tweens::Kill(const Transform& transform, bool complete) {
    int killed = Kill(static_cast<const void*>(&transform), complete);
    // Objects without a RectTransform skip this and count the Transform's tweens alone.
    if (const auto* rect = transform.GetGameObject().GetComponent<RectTransform>()) {
        killed += Kill(static_cast<const void*>(rect), complete);
    }
    return killed;
}

// Goes through the Transform, so either part of a widget gives the same result.
int Tweens::Kill(const RectTransform& rect, bool complete) {
    return Kill(rect.GetTransform(), complete);
}

// Tweens of the object's parts carry its address as their owner, so one kill by that address
// reaches them all.
int Tweens::KillObject(const GameObject& object, bool children, bool complete) {
    int killed = Kill(static_cast<const void*>(&object), complete);
    if (children) {
        for (const Transform* child : object.GetTransform().Children()) {
            // Passes true down, so the walk covers grandchildren and deeper levels too, adding up
            // the kills from each object.
            killed += KillObject(child->GetGameObject(), true, complete);
        }
    }
    return killed;
}

}  // namespace engine
