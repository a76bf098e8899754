#pragma once

namespace quendle {

// The hit points a campaign brick plays with. Players of A/B group 2 get a factor of 1.1 to the
// power of their difficulty tier; from level 66 on every brick gets a further 1.33. A scaled
// brick never leaves the colour band of its designed value: at most the level while the design
// is at most the level, at most twice the level while it is at most twice the level.
struct DifficultyScaling final {
    static constexpr int ScaledGroup = 2;
    static constexpr int LateLevel = 65;
    static constexpr int NoCap = 2147483646;

    static float Factor(int abGroup, int tier);
    static int ScaledHealth(float factor, int level, int designedHealth);
};

}  // namespace quendle
