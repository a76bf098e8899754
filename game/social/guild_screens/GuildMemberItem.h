/*
 * Declares the component behind a member row: references to the row's widgets, filled through
 * Init, with the rank and two flags kept beside them. GuildPageFill::ShowMembers looks the
 * component up on a row object and calls Init with the member for that entry, so one row can stand
 * for different members over time.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quendle {

// One member row: rank, nickname, level, high score, help, flag and one highlight at most (the
// leader's wins over the player's).
class GuildMemberItem final : public engine::Component {
public:
    engine::ObjectRef<engine::Text> _memberRankText;
    engine::ObjectRef<engine::Text> _memberNicknameText;
    engine::ObjectRef<engine::Text> _memberCurrentLevelText;
    engine::ObjectRef<engine::Text> _memberHighScoreText;
    engine::ObjectRef<engine::Text> _memberHelpCountText;
    engine::ObjectRef<engine::GameObject> _meHighlight;
    engine::ObjectRef<engine::GameObject> _leaderHighlight;
    engine::ObjectRef<engine::Image> _memberFlagImage;

    int Rank() const { return _rank; }
    // Stores the number alone; the rank text on the row stays as it was.
    void SetRank(int rank) { _rank = rank; }
    bool IsMe() const { return _isMe; }
    void SetIsMe(bool isMe) { _isMe = isMe; }
    bool IsLeader() const { return _isLeader; }
    void SetIsLeader(bool isLeader) { _isLeader = isLeader; }

    void Init(int rank, const std::string& nickname, const std::string& countryCode, int currentLevel,
              int highScore, int helpCount, bool isMe, bool isLeader);

private:
    // Zero until set; ShowMembers passes ranks that start at 1.
    int _rank = 0;
    bool _isMe = false;
    bool _isLeader = false;
};

}  // namespace quendle
