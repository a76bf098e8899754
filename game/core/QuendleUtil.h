#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/crypto/Uuid.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "engine/time/UnixTime.h"
#include "game/records/TrackerTypes.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace quendle {

// Small helpers shared by the game's components.
class QuendleUtil final {
public:
    // Screen width over height, taken on first use and kept for the run (the resolution cut keeps
    // the ratio).
    static float AspectRatio();
    // Forgets the kept ratio, so the next read takes the screen again.
    static void ResetAspectRatio();
    // Short side over long side below 0.56: 9:16 is not ultra-wide, 9:18 is.
    static bool IsUltraWide();
    // The device's local wall-clock time.
    static engine::UnixMilliseconds CurrentTime();
    // The value with exactly that name (case included); None for anything else.
    static TrackerTypes GetTrackerTypeEnumValueFromString(std::string_view text);
    // The world point relative to the canvas centre, in canvas units; the main camera when none is
    // given. The canvas centre when there is no camera at all.
    static engine::Vector2 WorldPositionToCanvasPosition(const engine::RectTransform& canvas,
                                                         engine::Vector3 worldPosition,
                                                         const engine::Camera* camera = nullptr);

    // A uniformly drawn element (engine generator); empty for an empty list.
    template <class T>
    static std::optional<T> GetRandomElementFromList(const std::vector<T>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // Up to `count` distinct elements in random order: each gets a fresh random id and the list is
    // ordered by it.
    template <class T>
    static std::vector<T> GetRandomElementsFromList(const std::vector<T>& list, int count) {
        std::vector<std::pair<std::string, const T*>> keyed;
        keyed.reserve(list.size());
        for (const T& item : list) {
            keyed.emplace_back(engine::Uuid::NewV4(), &item);
        }
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> picked;
        const std::size_t take = count > 0 ? std::min(keyed.size(), static_cast<std::size_t>(count)) : 0;
        picked.reserve(take);
        for (std::size_t i = 0; i < take; ++i) {
            picked.push_back(*keyed[i].second);
        }
        return picked;
    }

    // Fisher-Yates with a generator of its own, so the engine's sequence is not shifted.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        engine::SystemRandom random;
        for (std::size_t i = list.size(); i >= 2; --i) {
            const auto j = static_cast<std::size_t>(random.Next(0, static_cast<int>(i)));
            std::swap(list[j], list[i - 1]);
        }
    }

private:
    static inline float _aspectRatio = 0.0f;
};

}  // namespace quendle
