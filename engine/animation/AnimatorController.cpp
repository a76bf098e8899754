/*
 * Stores states in the order added and finds them by name. FindState returns pointers into the
 * vector, which animators hold while playing, so add every state before that: growing the vector
 * can move them.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    // A default named beforehand is kept.
    if (_states.empty() && _default.empty()) {
        _default = name;
    }
    _states.push_back(State{std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    _default = std::move(name);
    return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    // With duplicate names the first one added wins.
    for (const State& state : _states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorController::State* AnimatorController::DefaultState() const {
    return FindState(_default);
}

}  // namespace engine
