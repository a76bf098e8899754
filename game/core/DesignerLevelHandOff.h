#pragma once

namespace quendle {

// The level the designer opens at once when its scene starts; 0 shows its menu. The gameplay
// scene's pause during a play-test writes it to hand the tested level back, and the designer
// sits above the gameplay scene, so the value lives here and the designer's scene controller
// takes it over by inheritance.
struct DesignerLevelHandOff {
    inline static int EditorLevel = 0;
};

}  // namespace quendle
