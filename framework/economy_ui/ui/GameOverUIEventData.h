#pragma once

#include <string>
#include <vector>

namespace norvo {

enum class GameOverType { Retry = 0, Failed = 1, Passed = 2 };

// What an end-of-level screen needs, in one record.
struct GameOverUIEventData {
    GameOverUIEventData() = default;
    GameOverUIEventData(GameOverType type, int score, int bestScore, int rewardAmount,
                        int rewardContentItemID, float duration, bool rewardedWatched, bool skip,
                        float autoCloseSeconds, std::string retryButtonText, std::string rejectButtonText,
                        std::string adWatchButtonText, std::string rejectOfferButtonText,
                        std::string continueButtonText);

    GameOverType gameOverType = GameOverType::Retry;
    std::string retryButtonText;
    std::string rejectButtonText;
    std::string adWatchButtonText;
    std::string rejectOfferButtonText;
    std::string continueButtonText;
    float duration = 0.0f;
    float autoCloseSeconds = 0.0f;
    int score = 0;
    int bestScore = 0;
    int rewardAmount = 0;
    int rewardContentItemID = 0;
    bool rewardedWatched = false;
    bool skip = false;
};

struct UIEventUtility {
    // The text form the screens' text-array Show reads: a retry record without a score gives 3
    // items, one with a score 5; a failed or passed one 9; any other type none. The reward amount
    // and item are not part of it.
    static std::vector<std::string> ToStringArray(const GameOverUIEventData& data);
};

// Reads one item of a text-array payload in the invariant format; false when the item is
// missing or is not wholly a number of that kind ("True" and "False" for booleans).
bool ReadPayloadItem(const std::vector<std::string>& data, std::size_t index, int& out);
bool ReadPayloadItem(const std::vector<std::string>& data, std::size_t index, float& out);
bool ReadPayloadItem(const std::vector<std::string>& data, std::size_t index, bool& out);

}  // namespace norvo
