#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quendle {

class RankController;

// One arena of the arena information: its badge, name, base trophies and the gold of the first
// and the fourth place; arenas below the player's are filled, the player's shows its progress
// and the marker.
class RankInfoElement final : public engine::Component {
public:
    engine::ObjectRef<engine::Text> RewardGoldTexts[2];
    engine::ObjectRef<engine::Text> BaseTrophy;
    engine::ObjectRef<engine::Text> ArenaName;
    engine::ObjectRef<engine::Image> RankImage;
    engine::ObjectRef<engine::GameObject> Ornament;
    engine::ObjectRef<engine::Image> Border;

    void Init(int arenaOrder);

private:
    engine::ObjectRef<RankController> _rankController;
};

}  // namespace quendle
