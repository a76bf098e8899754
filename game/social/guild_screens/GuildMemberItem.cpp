/*
 * Fills a member row through the GuildItemFill helpers and keeps rank and both flags for its
 * accessors.
 */
#include "game/social/guild_screens/GuildMemberItem.h"

#include "game/social/guild_screens/GuildItemFill.h"

namespace quendle {

void GuildMemberItem::Init(int rank, const std::string& nickname, const std::string& countryCode,
                           int currentLevel, int highScore, int helpCount, bool isMe, bool isLeader) {
    _rank = rank;
    _isMe = isMe;
    _isLeader = isLeader;
    // The rank is shown with a full stop, so 3 becomes "3.".
    GuildItemFill::SetText(_memberRankText, std::to_string(rank) + ".");
    GuildItemFill::SetText(_memberNicknameText, nickname);
    GuildItemFill::SetText(_memberCurrentLevelText, std::to_string(currentLevel));
    GuildItemFill::SetText(_memberHighScoreText, std::to_string(highScore));
    GuildItemFill::SetText(_memberHelpCountText, std::to_string(helpCount));
    GuildItemFill::SetFlag(_memberFlagImage, countryCode);
    GuildItemFill::SetShown(_leaderHighlight, isLeader);
    // At most one highlight shows, and the leader's comes first: a player who leads the guild gets
    // only that one. Both are set on each Init, so a refilled row drops the old one.
    GuildItemFill::SetShown(_meHighlight, !isLeader && isMe);
}

}  // namespace quendle
