/*
 * Lays out a dotted aim line from pooled objects. Each ShowTarget call resizes the dot list to the
 * line plus its tail and repositions every dot, so it can be repeated as the aim moves; HideTarget
 * returns the dots to the pool.
 */
#include "game/gameplay/TargetLineDisplayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"

namespace quendle {

int TargetLineDisplayer::LineDotCount(engine::Vector3 ballPosition, engine::Vector3 targetPosition) {
    // A distance of 3.3 gives 6 dots, the last one 3.0 from the ball at a spacing of 0.5.
    return static_cast<int>(engine::Vector3::Distance(ballPosition, targetPosition) * 2.0f);
}

void TargetLineDisplayer::ShowTarget(engine::Vector3 ballPosition, engine::Vector3 targetPosition) {
    // Zero stands for an aim that hit no wall, so a line already shown stays where it was.
    if (targetPosition == engine::Vector3::Zero()) {
        return;
    }
    _isShowing = true;
    _showingTargetPosition = targetPosition;
    if (TargetBall) {
        TargetBall->SetActive(true);
        TargetBall->GetTransform().SetPosition(targetPosition);
    }
    const int lineDots = LineDotCount(ballPosition, targetPosition);
    SupplyRequiredBalls(lineDots + TailDotCount);
    const engine::Vector2 step = (targetPosition - ballPosition).XY().Normalized() * DotSpacing;
    // The top wall flips the vertical part and a side wall the horizontal one: a step of (0.3,
    // 0.4) continues as (0.3, -0.4) or (-0.3, 0.4).
    const engine::Vector2 tailStep =
        targetPosition.y >= TopWallY ? engine::Vector2{step.x, -step.y} : engine::Vector2{-step.x, step.y};
    for (int index = 0; index < static_cast<int>(_miniTargetBalls.size()); ++index) {
        engine::GameObject* dot = _miniTargetBalls[static_cast<std::size_t>(index)].Get();
        if (dot == nullptr) {
            continue;
        }
        // With 6 line dots, indices 0 to 5 run from the ball and index 6 is the first tail dot,
        // one step past the target.
        const engine::Vector2 position =
            index < lineDots ? ballPosition.XY() + step * static_cast<float>(index + 1)
                             : targetPosition.XY() + tailStep * static_cast<float>(index - lineDots + 1);
        dot->GetTransform().SetPosition(position);
    }
}

void TargetLineDisplayer::SupplyRequiredBalls(int count) {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    if (pools == nullptr) {
        return;
    }
    while (static_cast<int>(_miniTargetBalls.size()) < count) {
        engine::GameObject* dot = pools->Spawn(MiniTargetBallPrefab, engine::Vector3::Zero());
        // A failed spawn leaves fewer dots than asked for; ShowTarget copes by looping over the
        // actual list size.
        if (dot == nullptr) {
            return;
        }
        _miniTargetBalls.emplace_back(dot);
    }
    while (static_cast<int>(_miniTargetBalls.size()) > count) {
        if (engine::GameObject* dot = _miniTargetBalls.back().Get()) {
            pools->Despawn(*dot);
        }
        _miniTargetBalls.pop_back();
    }
}

void TargetLineDisplayer::HideTarget() {
    _isShowing = false;
    if (TargetBall) {
        TargetBall->SetActive(false);
    }
    SupplyRequiredBalls(0);
    // Without a pool the call above returns early, so the references are dropped here in any case.
    _miniTargetBalls.clear();
}

}  // namespace quendle
