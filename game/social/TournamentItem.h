#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/records/TournamentReward.h"
#include "plugins/IVeltoScrollPoolItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quendle {

// One standings row of the tournament popup, a place of its recycling list (the panel above it
// says what the place shows) or the pinned copy of the player's own row.
class TournamentItem final : public engine::Component, public velto::IVeltoScrollPoolItem {
public:
    static constexpr const char* TemplateName = "TournamentItem";

    engine::ObjectRef<engine::GameObject> _rowParent;
    engine::ObjectRef<engine::Text> _rankText;
    engine::ObjectRef<engine::Text> _nicknameText;
    engine::ObjectRef<engine::Text> _brickAmountText;
    engine::ObjectRef<engine::Text> _goldRewardText;
    engine::ObjectRef<engine::Text> _powerUpRewardText;
    engine::ObjectRef<engine::Text> _noRewardText;
    engine::ObjectRef<engine::Image> _flagImage;
    engine::ObjectRef<engine::Image> _highlightImage;
    engine::ObjectRef<engine::GameObject> _goldRewardParent;
    engine::ObjectRef<engine::GameObject> _powerUpRewardParent;
    engine::ObjectRef<engine::GameObject> _noRewardParent;

    int Rank = 0;
    bool IsMe = false;
    // The standings entry the place shows; −1 for none or the pinned copy.
    int Entry = -1;

    void Setup(int index) override;
    void Init(int rank, const std::string& nickname, const std::string& countryCode, int brickAmount,
              bool isMe, const TournamentReward& reward);
    void ShowNothing();
    bool ShowsRow() const;
};

}  // namespace quendle
