#pragma once

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace norvo {

struct PlayerData;

// The player's current and next level, and a bar filled to the level progress the game reports.
class UILevelProgress final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    engine::Image* levelProgressFG = nullptr;
    engine::Text* currentLevelText = nullptr;
    engine::Text* nextLevelText = nullptr;

private:
    void OnPlayerData(const PlayerData* player);

    engine::EventToken _playerListener;
    engine::EventToken _progressListener;
};

}  // namespace norvo
