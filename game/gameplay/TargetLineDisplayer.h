#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace quendle {

// Draws the aim: pooled dots from the leader ball to the aimed point, a marker there and a short
// tail showing the bounce off the wall that was hit.
class TargetLineDisplayer final : public engine::Component {
public:
    static constexpr float DotSpacing = 0.5f;
    static constexpr int TailDotCount = 5;
    // An aimed point this high is on the top wall.
    static constexpr float TopWallY = 4.0f;

    engine::ObjectRef<engine::GameObject> TargetBall;
    std::string MiniTargetBallPrefab = "MiniTargetBall";

    engine::Vector3 ShowingTargetPosition() const { return _showingTargetPosition; }
    bool IsShowing() const { return _isShowing; }
    const std::vector<engine::ObjectRef<engine::GameObject>>& MiniTargetBalls() const {
        return _miniTargetBalls;
    }

    // A zero target changes nothing.
    void ShowTarget(engine::Vector3 ballPosition, engine::Vector3 targetPosition);
    void HideTarget();
    void SupplyRequiredBalls(int count);

    // Dots between the ball and the target: twice their distance, truncated.
    static int LineDotCount(engine::Vector3 ballPosition, engine::Vector3 targetPosition);

    void OnDestroy() override { HideTarget(); }

private:
    std::vector<engine::ObjectRef<engine::GameObject>> _miniTargetBalls;
    engine::Vector3 _showingTargetPosition;
    bool _isShowing = false;
};

}  // namespace quendle
