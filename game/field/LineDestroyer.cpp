/*
 * Hands each struck brick to its own line-destroyer reaction.
 */
#include "game/field/LineDestroyer.h"

#include "game/field/BrickController.h"

namespace quendle {

void LineDestroyer::Strike(BrickController& brick) {
    brick.CollideWithLineDestroyer();
}

}  // namespace quendle
