#pragma once

#include "engine/core/TemplateRegistry.h"

namespace quendle {

// The pooled board effects as templates of the world, under the names the pools and bricks use:
// "Laser", "LineDestroyer", "AdjacentDestroyer", "LevelDestroyer" and the three explosion
// particles "GreenExplodeParticle", "PurpleExplodeParticle", "RedExplodeParticle", and the
// floating number "RotateCountText".
// Their animations are content: when each beam shows, how far it reaches, how the 2 x 2 blast grows.
struct EffectTemplates final {
    // Beams reach this far either side of their centre: across the whole board from any cell.
    static constexpr float BeamHalfLength = 12.0f;
    // The beam animations' call comes this far into their 0.2 s.
    static constexpr float BeamVisualAppearSeconds = 0.05f;
    static constexpr float BombVisualAppearSeconds = 0.05f;
    // The 2 x 2 blast: its sprite grows from StartScale to EndScale over GrowSeconds; its
    // query box is 1.6 times the scale, so it ends covering the whole playing area.
    static constexpr float UltimateVisualAppearSeconds = 0.05f;
    static constexpr float UltimateStartScale = 1.0f;
    static constexpr float UltimateEndScale = 8.0f;
    static constexpr float UltimateGrowSeconds = 0.5f;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace quendle
