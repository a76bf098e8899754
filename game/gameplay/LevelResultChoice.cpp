/*
 * Picks the popup by tests in a fixed order, so from MAX_LEVEL on the coming-soon popup wins over
 * the rate-us one.
 */
#include "game/gameplay/LevelResultChoice.h"

#include "game/records/GameConstants.h"

namespace quendle {

bool LevelResultChoice::IsRateUsLevel(int level) {
    return level == 7 || level == 13 || level == 22 || level == 42;
}

LevelResultChoice LevelResultChoice::For(int level, bool isGameRated, int brickPopupGroup) {
    const bool brickGroup = brickPopupGroup == 1;
    if (level >= GameConstants::MAX_LEVEL) {
        return {LevelResultPopup::LevelComing, brickGroup};
    }
    if (!isGameRated && IsRateUsLevel(level)) {
        return {LevelResultPopup::RateUs, brickGroup};
    }
    // In group 1, level 2 gets no brick claim and level 3 does.
    return {LevelResultPopup::LevelSuccess, brickGroup && level >= 3};
}

}  // namespace quendle
