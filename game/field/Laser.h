#pragma once

#include "game/field/BeamEffect.h"

namespace quendle {

// The beam of a laser block: one point of damage to every unlocked brick on its line. The laser
// block starts it and counts it among the board's live beams; it gives its place in that count
// back when its life ends.
class Laser final : public BeamEffect {
protected:
    void Strike(BrickController& brick) override;
    bool StartsWhenSpawned() const override { return false; }
    void OnLifeEnded() override;
};

}  // namespace quendle
