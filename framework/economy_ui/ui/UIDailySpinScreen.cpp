/*
 * Lays the wheel's slices out when the screen is enabled and turns the wheel onto a drawn slice.
 * StartSpin settles the outcome at once: it draws, computes the angle to turn and stores it.
 * Update then only plays the turn frame by frame until the target is reached. Slice i sits at i
 * times the slice angle, and both the layout and the spin rely on that.
 */
#include "framework/economy_ui/ui/UIDailySpinScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/economy_ui/ui/UIDailySpinPiePart.h"
#include "framework/economy_ui/ui/UIDailySpinPrizeEntry.h"
#include "framework/economy_ui/ui/UIFramework.h"

namespace norvo {
namespace {

const PayoutSpecification* Wheel(const std::string& context) {
    const IGameEconomicsManager* economy = UIFramework::Economy();
    return economy != nullptr ? economy->GetPayoutSpecification(context) : nullptr;
}

std::string Text(float value) {
    return NorvoExtensions::ToInvariantFixedPointString(value);
}

}  // namespace

void UIDailySpinScreen::OnEnable() {
    SetUpWheel();
}

void UIDailySpinScreen::SetUpWheel() {
    const PayoutSpecification* wheel = Wheel(payoutContext);
    const IGameEconomicsManager* economy = UIFramework::Economy();
    if (spinWheelContainer != nullptr) {
        NorvoExtensions::DestroyAllChildrenImmediate(spinWheelContainer->GetGameObject());
    }
    if (wheel != nullptr && economy != nullptr && spinWheelContainer != nullptr) {
        // Four items give 90 degrees each. With no items the quotient goes unused, as the loop
        // does not run.
        const float slice = 360.0f / static_cast<float>(wheel->includedPayoutItems.size());
        for (std::size_t i = 0; i < wheel->includedPayoutItems.size(); ++i) {
            const PayoutContentItem* item =
                economy->GetPayoutContentItemByName(wheel->includedPayoutItems[i]);
            engine::GameObject* object =
                GetWorld().Instantiate(spinWheelPrizeEntryPrefab, spinWheelContainer);
            UIDailySpinPiePart* part =
                object != nullptr ? object->GetComponent<UIDailySpinPiePart>() : nullptr;
            // The angle comes from i and not from the number of parts placed, so passing over one
            // slice leaves the others where a spin expects them.
            if (item == nullptr || part == nullptr) {
                continue;
            }
            object->GetTransform().SetLocalAngle(slice * static_cast<float>(i));
            object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            // Colours repeat when there are more slices than colours; an empty list would make the
            // modulo divide by zero.
            const engine::Color color =
                pieColors.empty() ? engine::Color::White() : pieColors[i % pieColors.size()];
            part->Setup(slice, *item, color);
        }
    }
    if (drawResultPrizeEntry != nullptr) {
        drawResultPrizeEntry->Setup();
    }
    if (adSpinButton != nullptr) {
        adSpinButton->SetActive(false);
    }
}

void UIDailySpinScreen::StartSpin() {
    if (spinning) {
        return;
    }
    const PayoutSpecification* wheel = Wheel(payoutContext);
    IGameEconomicsManager* economy = UIFramework::Economy();
    if (wheel == nullptr || wheel->includedPayoutItems.empty() || economy == nullptr) {
        engine::Log::Warning("Daily Spin: the wheel '" + payoutContext + "' has no slices; no spin");
        return;
    }
    const std::vector<PayoutResult> results = economy->DrawPayout(DrawContext);
    if (results.empty()) {
        engine::Log::Warning("Daily Spin: the draw gave no result; no spin");
        return;
    }
    const PayoutResult& result = results.front();
    engine::Log::Info(result.payoutName);
    const float slice = 360.0f / static_cast<float>(wheel->includedPayoutItems.size());
    float base = 0.0f;
    for (std::size_t i = 0; i < wheel->includedPayoutItems.size(); ++i) {
        // Turning the wheel back by the slice's own angle brings it to the pointer: slice 1 of
        // four gives -90.
        if (wheel->includedPayoutItems[i] == result.payoutName) {
            base = -(slice * static_cast<float>(i));
            break;
        }
    }
    // Stopping short of half a slice keeps the pointer off the borders: at 90 degrees the shift is
    // at most 43.2 of the 45 available.
    const float jitter = engine::Random::Range(-0.48f * slice, 0.48f * slice);
    const float target = SpinTarget(base, jitter, totalRotation);
    targetRotation = target;
    // Holds the resting angle from the start of the spin, not its end. It must follow SpinTarget,
    // which needs the angle the wheel stands at now.
    totalRotation = std::fmod(totalRotation + target, 360.0f);
    rotationSoFar = 0.0f;
    spinning = true;
}

float UIDailySpinScreen::SpinTarget(float base, float jitter, float totalRotation) {
    // Taking off the current angle makes the wheel end at base plus jitter. From 270 with base -90
    // and no jitter the turn is 3240, ending at 3510, which is 270 or -90 on the circle.
    return base + jitter - std::fmod(totalRotation, 360.0f) + 3600.0f;
}

void UIDailySpinScreen::Update() {
    if (!spinning) {
        return;
    }
    const float lerp = rotationSoFar + (targetRotation - rotationSoFar) * 0.02f;
    float delta = lerp - rotationSoFar;
    // A step under 0.001 means less than 0.05 degrees are left. Steps of 2 % would only creep
    // towards the target, so the last one takes the whole remainder; from 3600 degrees that comes
    // after about 550 frames.
    if (std::fabs(delta) < 0.001f) {
        delta = targetRotation - rotationSoFar;
        spinning = false;
    }
    rotationSoFar += delta;
    engine::Log::Info(Text(rotationSoFar) + " : " + Text(lerp) + " : " + Text(targetRotation) + " : " +
                      Text(delta));
    if (spinWheelAnchor != nullptr) {
        // Rotate gets the step and not the angle so far, so the anchor adds up the turns of
        // successive spins.
        spinWheelAnchor->Rotate(delta);
    }
}

}  // namespace norvo
