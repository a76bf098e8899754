/*
 * Keeps the level names and the current index in one shared state, created on first use. Replacing
 * the names or setting a level ends in the same clamp, which keeps the index inside the list.
 */
#include "engine/ui/QualitySettings.h"

#include <algorithm>

#include "engine/ambient/Ambient.h"

namespace engine {

namespace {

struct QualityState {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int level = 5;
};

QualityState& State() {
    static QualityState state;
    return state;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
    return State().names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    // The clamp needs an upper bound of at least 0, hence one name.
    if (names.empty()) {
        names.push_back("Default");
    }
    State().names = std::move(names);
    SetQualityLevel(State().level);
}

int QualitySettings::GetQualityLevel() {
    return State().level;
}

void QualitySettings::SetQualityLevel(int level) {
    State().level = std::clamp(level, 0, static_cast<int>(State().names.size()) - 1);
}

void QualitySettings::Reset() {
    State() = QualityState{};
}

namespace {

const AmbientReset qualityReset{&QualitySettings::Reset};

}  // namespace

}  // namespace engine
