#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sprite/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace norvo {

class UIDailySpinPrizeEntry;

// The daily spin wheel: one slice per payout item of its specification; a spin draws from the
// economy module and turns the wheel ten turns and more onto the drawn slice, 2 % of the
// remaining angle a frame, snapping onto the target at the end. The spin grants nothing.
class UIDailySpinScreen final : public engine::Component {
public:
    static constexpr const char* DrawContext = "Daily Spin";

    void OnEnable() override;
    void Update() override;
    void StartSpin();
    // Where a spin from `totalRotation` to the slice at `base` with `jitter` turns the wheel: ten
    // turns and more (the remainder of the total keeps the sign of the total).
    static float SpinTarget(float base, float jitter, float totalRotation);

    bool IsSpinning() const { return spinning; }
    float TotalRotation() const { return totalRotation; }
    float TargetRotation() const { return targetRotation; }
    float RotationSoFar() const { return rotationSoFar; }

    std::string payoutContext;
    engine::Transform* spinWheelContainer = nullptr;
    std::string spinWheelPrizeEntryPrefab;
    std::vector<engine::Color> pieColors;
    engine::Transform* spinWheelAnchor = nullptr;
    UIDailySpinPrizeEntry* drawResultPrizeEntry = nullptr;
    engine::GameObject* freeSpinButton = nullptr;
    engine::GameObject* adSpinButton = nullptr;

private:
    void SetUpWheel();

    bool spinning = false;
    float totalRotation = 0.0f;
    float targetRotation = 0.0f;
    float rotationSoFar = 0.0f;
};

}  // namespace norvo
