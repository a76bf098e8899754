#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/ShakePath.h"

namespace engine {

TweenTarget Tweens::Link(const Object& part, const GameObject& owner) {
    return TweenTarget{&part, &owner, [partLife = part.Life(), ownerLife = owner.Life()] {
                           return partLife->alive && ownerLife->alive;
                       }};
}

TweenTarget Tweens::Link(const Transform& transform) {
    const GameObject& owner = transform.GetGameObject();
    return TweenTarget{&transform, &owner, [life = owner.Life()] { return life->alive; }};
}

namespace {

Tweener& OnTransform(Transform& transform, std::function<Vector3()> getter,
                     std::function<void(const Vector3&)> setter, Vector3 end, float duration) {
    Tweener& tween = Tweens::Manager().To<Vector3>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(Tweens::Link(transform));
    return tween;
}

Tweener& OnTransformFloat(Transform& transform, std::function<float()> getter,
                          std::function<void(const float&)> setter, float end, float duration) {
    Tweener& tween = Tweens::Manager().To<float>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(Tweens::Link(transform));
    return tween;
}

}  // namespace

Tweener& Tweens::Move(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return OnTransform(
        transform, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}

Tweener& Tweens::MoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return OnTransformFloat(
        transform, [t] { return t->Position().x; },
        [t](const float& x) {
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

Tweener& Tweens::LocalAngle(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    return OnTransformFloat(
        transform, [t] { return t->LocalAngle(); }, [t](const float& a) { t->SetLocalAngle(a); }, degrees,
        duration);
}

Tweener& Tweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    struct State {
        Vector3 start;
        ShakePath path;
    };
    auto state = std::make_shared<State>();
    Transform* t = &transform;
    Tweener& tween = Manager().Create(
        duration,
        [state, t, duration, strength, vibrato, randomness, fadeOut](bool) {
            state->start = t->LocalScale();
            state->path =
                ShakePath::Make(duration, strength, vibrato, randomness, fadeOut, Random::Generator());
        },
        [state, t](float progress) { t->SetLocalScale(state->start + state->path.Offset(progress)); });
    tween.SetEase(Ease::Linear).SetTarget(Link(transform));
    return tween;
}

int Tweens::KillObject(const GameObject& object, bool children, bool complete) {
    int killed = Kill(&object, complete);
    if (children) {
        for (const Transform* child : object.GetTransform().Children()) {
            killed += KillObject(child->GetGameObject(), true, complete);
        }
    }
    return killed;
}

}  // namespace engine
