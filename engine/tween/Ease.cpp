/*
 * Computes the progress of each easing shape from a clamped time. Evaluate clamps once and then
 * picks the formula, so the helpers can count on t lying in 0..1. Out shapes are their In shape
 * turned around, 1 - In(1 - t), and InOut shapes join two half-size pieces that meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The usual overshoot of the back eases: about 10 % past the end value.
constexpr float kBackOvershoot = 1.70158f;

float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}

float InOutPower(float t, int power) {
    // With power 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? InPower(2.0f * t, power) / 2.0f : 1.0f - InPower(2.0f - 2.0f * t, power) / 2.0f;
}

float InBack(float t) {
    // Negative while t is below about 0.63: at 0.5 it is 0.25 * (1.35079 - 1.70158), about
    // -0.0877.
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

float InOutBack(float t) {
    // Each half is scaled down by two, so a larger factor keeps the overshoot visible.
    constexpr float s = kBackOvershoot * 1.525f;
    if (t < 0.5f) {
        float u = 2.0f * t;
        return u * u * ((s + 1.0f) * u - s) / 2.0f;
    }
    // Here u runs from -1 to 0. At -1 the formula gives (-1 * (s + 1) + s + 2) / 2 = 0.5, where
    // the first half ends.
    float u = 2.0f * t - 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
}

float InExpo(float t) {
    // The power alone gives 2^-10, about 0.00098, at t = 0, so the start is set to exactly 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}

float OutExpo(float t) {
    // Likewise the power alone would stop at about 0.99902 instead of 1.
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float InOutExpo(float t) {
    // Both ends need pinning, since the halves would otherwise miss 0 and 1 by about 0.0005.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Without this, a time past the end would carry power eases beyond 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * kPi)) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1.0f - InBack(1.0f - t);
        case Ease::InOutBack:
            return InOutBack(t);
    }
    // Reached only by a value that matches no enumerator; it behaves as Linear.
    return t;
}

}  // namespace engine
