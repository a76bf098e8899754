#pragma once

namespace quendle {

class BrickController;

// What the field asks of the gameplay scene's brick bar: to show itself once the level is built,
// and to fly each destroyed brick of a campaign level to the bar.
class IFieldBrickBar {
public:
    virtual ~IFieldBrickBar() = default;
    virtual void ShowBrickBar() = 0;
    virtual void CollectBrick(BrickController& brick) = 0;
};

}  // namespace quendle
