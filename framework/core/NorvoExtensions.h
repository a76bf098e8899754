#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/time/CalendarTime.h"

namespace norvo {

// The framework's number, time, text and scene-object helpers. The fixed-point text of floats is
// what every game-event payload carries, so it never depends on the device's locale.
class NorvoExtensions final {
public:
    // Fixed point, point as separator, no exponent and no group separators, at most 7 (float) or
    // 15 (double) significant digits with further integer digits written as zeros, trailing zeros
    // and a trailing point trimmed: 1 -> "1", 0.25 -> "0.25", 1e-7 -> "0.0000001", 123456789 ->
    // "123456800". Negative zero writes "0", like positive zero, so a payload never carries "-0";
    // NaN and the infinities write "NaN", "Infinity" and "-Infinity".
    static std::string ToInvariantFixedPointString(float value);
    static std::string ToInvariantFixedPointString(double value);
    // A single-precision number's default text: the shortest digits that read back as the same
    // float, point as separator, fixed or exponent form, whichever is shorter (0.1 -> "0.1",
    // 1e-7 -> "1e-07", 123456789 -> "123456792", the float it reads as); zero, NaN and the infinities as
    // above.
    static std::string ToInvariantRoundTripString(float value);

    // The text read as a number with the point as separator (surrounding white space and a sign
    // allowed); otherwise an error line and 0.
    static double FromInvariantStringToDouble(std::string_view text);

    static engine::CalendarTime ToDateTime(std::int64_t unixMilliseconds);
    // Keeps a-z, A-Z, 0-9 and '_'.
    static std::string ToAlphanumericUnderscore(std::string_view text);
    // False for an empty text or one with white space.
    static bool IsValidBundleIndentifierElement(std::string_view text);

    // "12.34 %": the ratio as a percentage with two decimals and group separators.
    static std::string ToPercentage(float ratio);
    // The seconds rounded up to whole seconds, as GetFormettedTimeSpan writes them.
    static std::string GetTimerText(float seconds);
    // "1 d 1 h 1 m 1 s", "1 h 1 m 1 s", "1 m 1 s" or "1 s", from the largest component present.
    static std::string GetFormettedTimeSpan(std::chrono::milliseconds span);

    // The object's direct children are collected first, then each is destroyed at the end of the
    // frame (DestroyAllChildren) or at once (DestroyAllChildrenImmediate).
    static void DestroyAllChildren(engine::GameObject& object);
    static void DestroyAllChildrenImmediate(engine::GameObject& object);
    // Moves the source's direct children under the destination, in order.
    static void TransferAllChildren(engine::GameObject& source, engine::GameObject& destination);
    // The mean of the direct children's world positions; without children a log line and the
    // object's own position.
    static engine::Vector3 GetGroupCenterPosition(const engine::GameObject& object);
    // Per component: at most the maximum, then at least the minimum.
    static engine::Vector3 Clip(engine::Vector3 value, engine::Vector3 minimum, engine::Vector3 maximum);
    // True when a widget raycast at the pointer's position hits anything.
    static bool IsPointerOverUIObject();

    // The components of that kind on the direct children, in child order.
    template <class T>
    static std::vector<T*> GetAllChildren(const engine::GameObject& object) {
        std::vector<T*> found;
        for (const engine::Transform* child : object.GetTransform().Children()) {
            if (T* component = child->GetGameObject().GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }
};

}  // namespace norvo
