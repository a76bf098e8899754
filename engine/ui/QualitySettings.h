#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's rendering-quality levels: named, ordered from the lowest (index 0), one current.
// An index outside the list is clamped to it, so a stale saved level still lands on a real one.
class QualitySettings final {
public:
    static const std::vector<std::string>& Names();
    // An empty list keeps one level, "Default".
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel();
    static void SetQualityLevel(int level);
    static void IncreaseLevel() { SetQualityLevel(GetQualityLevel() + 1); }
    static void DecreaseLevel() { SetQualityLevel(GetQualityLevel() - 1); }
    // The six default levels, the highest current.
    static void Reset();
};

}  // namespace engine
