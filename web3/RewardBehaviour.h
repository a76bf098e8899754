#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace omnara {

// The toast of one level reward: shows the tokens earned and fades out over `_duration` seconds
// of frame time, then removes its own object. Each toast fades on its own. Main thread.
class RewardBehaviour final : public engine::Component {
public:
    engine::ObjectRef<engine::Text> _rewardAmountText;
    engine::ObjectRef<engine::CanvasGroup> _canvasGroup;
    float _duration = 2.0f;

    void Init(const std::string& earned);
    void Update() override;

private:
    float _time = 0.0f;
};

}  // namespace omnara
