#pragma once

namespace quendle {

// What the last match's result leaves for the menu to show when it opens again. The match books
// it here, below the menu; the menu reads it as MenuSceneController::DeltaTrophy and
// MenuSceneController::ShowRankUpCelebration.
struct MatchOutcome final {
    inline static int DeltaTrophy = 0;
    inline static bool ShowRankUpCelebration = false;
};

}  // namespace quendle
