/*
 * Registers one builder per board effect; a builder receives a root object and adds the
 * components, children and references its effect needs. Animated effects follow one pattern:
 * Clip() makes a timed clip with a single event, Controller() puts it behind an idle state, and
 * the builder hands the controller to an Animator on the root. The controllers are made once in
 * Register and captured by value, so instances of an effect share one and it lives as long as its
 * builder. The particles and the counting text have no animator.
 */
#include "game/field/EffectTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/field/AdjacentDestroyer.h"
#include "game/field/Laser.h"
#include "game/field/LevelDestroyer.h"
#include "game/field/LineDestroyer.h"
#include "game/field/ParticleSpawner.h"
#include "game/field/RotateCountText.h"

namespace quendle {
namespace {

constexpr float BeamWidth = 0.15f;
constexpr float BombSize = 2.1f;
constexpr float ParticleSeconds = 1.0f;
// Clip() puts this event name on each clip made here, at the time its caller passes.
constexpr const char* VisualAppear = "OnAnimationVisualAppear";

// An idle state first, so enabling a pooled effect plays nothing until it is started.
std::shared_ptr<const engine::AnimatorController> Controller(std::shared_ptr<engine::AnimationClip> clip) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 0.0f));
    // The name is copied out first: inside the AddState call the order of the arguments is
    // unspecified, so the clip could already be moved from when Name() is read.
    const std::string name = clip->Name();
    controller->AddState(name, std::move(clip));
    return controller;
}

// The event has to fall inside the clip's length. The callers pass the effect's LifeSeconds as the
// length and 0.05 s for the event.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, float visualAppear) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    clip->AddEvent(visualAppear, VisualAppear);
    return clip;
}

engine::GameObject& Child(engine::GameObject& root, const char* name, engine::Vector2 localPosition) {
    // Created under the root, so localPosition is measured from it and the child turns and moves
    // with the effect.
    engine::GameObject& child = root.GetWorld().CreateObject(name, &root);
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

engine::SpriteRenderer& Sprite(engine::GameObject& object, engine::Vector2 size, engine::Color color) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSize(size);
    sprite.SetColor(color);
    sprite.SetSortingOrder(20);
    return sprite;
}

// A beam along `axis` (a unit vector of its own frame), reaching the board's far side whichever
// cell it starts from.
template <class Beam>
void BuildBeam(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller,
               engine::Color color, engine::Vector2 axis) {
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(controller);
    const engine::Vector2 reach = axis * EffectTemplates::BeamHalfLength;
    // The swapped axis gives the thin side. For axis (1, 0) the size is (24, 0) + (0, 0.15) = (24,
    // 0.15); for axis (0, 1) it is (0.15, 24).
    const engine::Vector2 size =
        axis * (2.0f * EffectTemplates::BeamHalfLength) + engine::Vector2{axis.y, axis.x} * BeamWidth;
    // An axis pointing left or down would make a component negative, and a sprite's size has to be
    // positive.
    Sprite(Child(root, "Beam", {0.0f, 0.0f}), {std::fabs(size.x), std::fabs(size.y)}, color);
    auto& beam = root.AddComponent<Beam>();
    beam.Animator = &animator;
    // The two ends lie 12 units either side of the root along the axis. As children they turn with
    // it, so the root's angle alone aims the beam.
    beam.RaycastStartPos = &Child(root, "RaycastStartPos", -reach);
    beam.RaycastEndPos = &Child(root, "RaycastEndPos", reach);
}

void BuildParticle(engine::GameObject& root, engine::Color color) {
    auto& system = root.AddComponent<engine::ParticleSystem>();
    system.SetDuration(ParticleSeconds);
    auto& sprite = Sprite(root, {0.5f, 0.5f}, color);
    sprite.SetShape(engine::SpriteRenderer::Shape::Circle);
    root.AddComponent<ParticleSpawner>().ParticleSystem = &system;
}

}  // namespace

void EffectTemplates::Register(engine::TemplateRegistry& templates) {
    // Both beam kinds below share this controller, so changing Laser::LifeSeconds also changes the
    // clip of the line destroyers.
    const auto laser = Controller(Clip("LaserAnimation", Laser::LifeSeconds, BeamVisualAppearSeconds));
    templates.Register("Laser", [laser](engine::GameObject& root) {
        // The laser block's spawn points give each beam its direction.
        BuildBeam<Laser>(root, laser, engine::Color::FromBytes(255, 64, 64), {1.0f, 0.0f});
    });
    templates.Register("LineDestroyer", [laser](engine::GameObject& root) {
        // Unturned it is the vertical line destroyer's beam; the horizontal one turns it by 90 degrees.
        BuildBeam<LineDestroyer>(root, laser, engine::Color::FromBytes(255, 220, 90), {0.0f, 1.0f});
    });

    const auto bomb =
        Controller(Clip("BombAnimation", AdjacentDestroyer::LifeSeconds, BombVisualAppearSeconds));
    templates.Register("AdjacentDestroyer", [bomb](engine::GameObject& root) {
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(bomb);
        Sprite(root, {BombSize, BombSize}, engine::Color::FromBytes(255, 160, 40, 200))
            .SetShape(engine::SpriteRenderer::Shape::Circle);
        auto& blast = root.AddComponent<AdjacentDestroyer>();
        blast._animator = &animator;
        // The root itself marks the centre of the blast, so no extra child is needed.
        blast._raycastStartPos = &root;
    });

    auto ultimateClip =
        Clip("UltimateBombAnimation", LevelDestroyer::LifeSeconds, UltimateVisualAppearSeconds);
    // A straight line from scale 1 at 0 s to scale 8 at 0.5 s: 1.7 when the event comes at 0.05 s,
    // 4.5 at 0.25 s.
    const auto grow =
        engine::AnimationCurve::Linear(0.0f, UltimateStartScale, UltimateGrowSeconds, UltimateEndScale);
    // The path has to equal the name of the child built below, or the curve has nothing to scale.
    // Curves go in before the clip is moved into its controller, which leaves ultimateClip empty.
    ultimateClip->AddCurve("Sprite", engine::AnimatedProperty::LocalScaleX, grow);
    ultimateClip->AddCurve("Sprite", engine::AnimatedProperty::LocalScaleY, grow);
    const auto ultimate = Controller(std::move(ultimateClip));
    templates.Register("LevelDestroyer", [ultimate](engine::GameObject& root) {
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(ultimate);
        engine::GameObject& spriteObject = Child(root, "Sprite", {0.0f, 0.0f});
        // With a size of one unit, the animated scale is directly the circle's diameter in units.
        auto& sprite = Sprite(spriteObject, {1.0f, 1.0f}, engine::Color::FromBytes(255, 120, 30, 180));
        sprite.SetShape(engine::SpriteRenderer::Shape::Circle);
        auto& blast = root.AddComponent<LevelDestroyer>();
        blast._animator = &animator;
        blast._spriteRenderer = &sprite;
        blast._raycastStartPos = &root;
    });

    templates.Register("GreenExplodeParticle", [](engine::GameObject& root) {
        BuildParticle(root, engine::Color::FromBytes(130, 188, 51));
    });
    templates.Register("PurpleExplodeParticle", [](engine::GameObject& root) {
        BuildParticle(root, engine::Color::FromBytes(126, 77, 164));
    });
    templates.Register("RedExplodeParticle", [](engine::GameObject& root) {
        BuildParticle(root, engine::Color::FromBytes(255, 49, 88));
    });
    // Where a laser-rush laser appears; the event is off, so only the pool warm-up makes it.
    templates.Register("LaserRushParticle", [](engine::GameObject& root) {
        BuildParticle(root, engine::Color::FromBytes(255, 64, 64));
    });

    templates.Register("RotateCountText", [](engine::GameObject& root) {
        auto& text = root.AddComponent<engine::WorldText>();
        text.SetFontSize(0.3f);
        text.SetSize({1.0f, 0.4f});
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        // Above the 20 that Sprite() gives the effect sprites, so the number is sorted after them.
        text.SetSortingOrder(25);
        root.AddComponent<RotateCountText>().Text = &text;
    });
}

}  // namespace quendle
