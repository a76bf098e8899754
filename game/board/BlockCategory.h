#pragma once

namespace quendle {

// What a kind's template carries: a brick has hit points and counts toward completion.
enum class BlockCategory { None, Brick, Laser, Randomizer, Fixed };

}  // namespace quendle
