#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "plugins/IVeltoScrollPoolItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quendle {

class CountryFlagController;
class UserController;

// One place of the leaderboard's recycling list: a ranking row, the separator below the top
// rankings, or nothing (past the last row). The list asks the panel above it what to show.
class LeaderboardItem final : public engine::Component, public velto::IVeltoScrollPoolItem {
public:
    static constexpr const char* TemplateName = "LeaderboardItem";

    engine::ObjectRef<engine::GameObject> _rowParent;
    engine::ObjectRef<engine::GameObject> _separatorParent;
    engine::ObjectRef<engine::Text> _rankText;
    engine::ObjectRef<engine::Text> _nicknameText;
    engine::ObjectRef<engine::Text> _currentLevelText;
    engine::ObjectRef<engine::Text> _highScoreText;
    engine::ObjectRef<engine::GameObject> _highScoreParent;
    engine::ObjectRef<engine::Image> _highlightImage;
    engine::ObjectRef<engine::Image> _flagImage;

    int Rank = 0;
    bool IsMe = false;

    void Setup(int index) override;
    void Init(int rank, const std::string& nickname, const std::string& countryCode, int currentLevel,
              int highScore, bool isMe);
    void ShowSeparator();
    void ShowNothing();
    // Whether the place shows a ranking row now.
    bool ShowsRow() const;

private:
    void ShowParts(bool row, bool separator);
};

}  // namespace quendle
