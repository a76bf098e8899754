/*
 * Damages each brick the beam strikes and lowers the shared live-beam count when the beam ends.
 */
#include "game/field/Laser.h"

#include "game/board/GameplayPoolController.h"
#include "game/field/BrickController.h"

namespace quendle {

void Laser::Strike(BrickController& brick) {
    brick.CollideWithLaser();
}

void Laser::OnLifeEnded() {
    --GameplayPoolController::ActiveLaserCount;
}

}  // namespace quendle
