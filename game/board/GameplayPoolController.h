#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace quendle {

// Warms up the pools of the short-lived board objects when the gameplay scene starts, stage by
// stage over its first second in real time, so that the first volley does not build them; and
// keeps the board-wide count of live laser beams.
class GameplayPoolController final : public engine::Component {
public:
    // Laser beams alive now, one count for the whole process; laser blocks fire below 100.
    inline static int ActiveLaserCount = 0;

    // Scene data: where the warm-up takes its objects.
    engine::ObjectRef<engine::GameObject> InstantiateTransform;
    // Templates of the pooled objects (content data).
    std::string MiniTargetBallPrefab = "MiniTargetBall";
    std::string LaserPrefab = "Laser";
    std::string LineDestroyerPrefab = "LineDestroyer";
    std::string AdjacentDestroyerPrefab = "AdjacentDestroyer";
    std::string LevelDestroyerPrefab = "LevelDestroyer";
    std::string GreenExplodeParticle = "GreenExplodeParticle";
    std::string PurpleExplodeParticle = "PurpleExplodeParticle";
    std::string RedExplodeParticle = "RedExplodeParticle";
    std::string LaserRushParticle = "LaserRushParticle";

    void Start() override { InitializeGamePools(); }

    // Resets the beam count and starts the warm-up.
    void InitializeGamePools();

private:
    engine::Routine WarmUpPools();
    // Takes one object of the template and returns it at once, `times` times.
    void TakeAndReturn(const std::string& templateName, int times);
    bool CanWarm(const std::string& templateName) const;
};

}  // namespace quendle
