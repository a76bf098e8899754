#include "game/field/RotateCountText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/WorldText.h"
#include "game/field/DespawnTimer.h"

namespace quendle {

void RotateCountText::Init(int rotateCount, engine::Vector3 position) {
    if (Text) {
        Text->SetText("+" + std::to_string(rotateCount));
    }
    GetTransform().SetPosition(position + engine::Vector3{0.0f, RiseAbovePosition, 0.0f});
    // Shown again before it went back, it stays its full time from now.
    StopRoutine("DespawnTimer");
    StartRoutine(DespawnTimer(GetGameObject(), LifeSeconds), "DespawnTimer");
}

}  // namespace quendle
