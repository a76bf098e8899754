#pragma once

#include "game/field/BeamEffect.h"

namespace quendle {

// The beam of a line-destroyer brick: destroys every brick on its line, locked or not. It starts
// itself when taken from the pool and does not count among the laser beams.
class LineDestroyer final : public BeamEffect {
protected:
    void Strike(BrickController& brick) override;
    bool StartsWhenSpawned() const override { return true; }
};

}  // namespace quendle
