#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// The states an animator can be in, each playing one clip, and the state it enters first.
// Shared by every animator made from the same template.
class AnimatorController final {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };

    // The first state added is the default one unless SetDefaultState names another.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed = 1.0f);
    AnimatorController& SetDefaultState(std::string name);

    const State* FindState(std::string_view name) const;
    const State* DefaultState() const;
    const std::vector<State>& States() const { return _states; }

private:
    std::vector<State> _states;
    std::string _default;
};

}  // namespace engine
