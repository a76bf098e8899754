#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class RandomGenerator;

// The offsets a shake passes through: `vibrato` swings per second (at least two in all), each
// turned about the opposite of the previous one by up to `randomness` degrees, of `strength`
// length, shrinking to nothing over the shake when it fades out. The last point is no offset,
// so a shake ends where it began. The draws come from the given generator: a seeded generator
// gives the same shake every run.
class ShakePath final {
public:
    static ShakePath Make(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                          RandomGenerator& random);

    // The offset at progress 0..1 along the shake, in the x-y plane.
    Vector3 Offset(float progress) const;
    const std::vector<Vector3>& Points() const { return _points; }

private:
    std::vector<Vector3> _points;
};

}  // namespace engine
