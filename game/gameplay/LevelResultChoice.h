#pragma once

namespace quendle {

// Which popup closes a won level.
enum class LevelResultPopup {
    LevelSuccess,
    RateUs,
    LevelComing,
};

// The popup a won level leads to, and whether the brick-claim popup comes first (before the
// rate-us popup's next scene, the level-success or the coming-soon popup).
struct LevelResultChoice final {
    LevelResultPopup popup = LevelResultPopup::LevelSuccess;
    bool brickClaimFirst = false;

    friend bool operator==(const LevelResultChoice&, const LevelResultChoice&) = default;

    // `isGameRated` is the preference "IsGameRated" being other than 0; brick-popup group 1
    // shows the brick-claim popup.
    static LevelResultChoice For(int level, bool isGameRated, int brickPopupGroup);
    static bool IsRateUsLevel(int level);
};

}  // namespace quendle
