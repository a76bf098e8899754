#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class RankController;

// The rank-up screen: the old arena gives way to the new one. Nothing in the game starts it (the
// trophy count never changes).
class RankupCelebrationUI final : public engine::Component {
public:
    engine::AnimationCurve RankUpEase;
    engine::ObjectRef<engine::CanvasGroup> ScreenGroup;
    engine::ObjectRef<engine::Image> OldRankImage;
    engine::ObjectRef<engine::Image> NewRankImage;
    engine::ObjectRef<engine::Text> OldRankName;
    engine::ObjectRef<engine::Text> NewRankName;
    engine::ObjectRef<engine::Image> RankProgress;
    engine::ObjectRef<engine::CanvasGroup> OldRankArea;
    engine::ObjectRef<engine::CanvasGroup> NewRankArea;
    engine::ObjectRef<engine::ParticleSystem> RayParticles;
    engine::ObjectRef<engine::ParticleSystem> SandParticles;
    engine::ObjectRef<engine::RectTransform> RankupButton;

    void StartCelebration(std::function<void()> onComplete);
    void OnRankupButtonClicked();

private:
    std::function<void()> _onComplete;
    engine::ObjectRef<RankController> _rankController;
};

}  // namespace quendle
