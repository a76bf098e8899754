#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"

namespace norvo {

// The framework's list helpers. Shuffle draws from one generator of its own, seeded from the
// device clock the first time it is used; GetRandom draws from the engine's shared generator.
class NorvoCollectionExtensions final {
public:
    // Fisher-Yates from the end: for n from the count down to 2, swap element n - 1 with a
    // uniformly drawn element of 0 .. n - 1.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::RandomGenerator& random = SharedGenerator();
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            const int k = random.Range(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }

    // An element at a uniformly drawn index; an empty list is a caller error answered with a log
    // line and a default element.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) {
            ReportEmptyGetRandom();
            return T{};
        }
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }

    // The first index whose element equals the item, else -1.
    template <class T>
    static int IndexOf(const std::vector<T>& list, const T& item) {
        const auto found = std::find(list.begin(), list.end(), item);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    template <class T>
    static bool Contains(const std::vector<T>& list, const T& item) {
        return IndexOf(list, item) >= 0;
    }

    // True when every one of the items is in the list (also for no items).
    template <class T>
    static bool Contains(const std::vector<T>& list, const std::vector<T>& items) {
        return std::all_of(items.begin(), items.end(), [&](const T& item) { return Contains(list, item); });
    }

private:
    static engine::RandomGenerator& SharedGenerator();
    static void ReportEmptyGetRandom();
};

}  // namespace norvo
