#include "web3/RewardBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace omnara {

void RewardBehaviour::Init(const std::string& earned) {
    if (engine::Text* text = _rewardAmountText.Get()) {
        text->SetText("+" + earned + " tokens earned!");
    }
}

void RewardBehaviour::Update() {
    // A toast without a duration has nothing to fade: it goes at once instead of lingering on a
    // division by zero.
    _time = _duration > 0.0f ? _time + static_cast<float>(engine::Time::DeltaTime()) / _duration : 1.0f;
    const float alpha = 1.0f - std::clamp(_time, 0.0f, 1.0f);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
    if (alpha <= 0.0f) {
        GetWorld().Destroy(GetGameObject());
    }
}

}  // namespace omnara
