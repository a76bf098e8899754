/*
 * Flattens a game-over record into a list of strings and offers the readers that turn single items
 * back into numbers and booleans. An item's meaning depends on its position alone, and the layout
 * depends on the type and, for a retry, on the score. Whoever reads the list must therefore know
 * the type or go by its length.
 */
#include "framework/economy_ui/ui/GameOverUIEventData.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

#include "framework/core/BoolText.h"
#include "framework/core/NorvoExtensions.h"

namespace norvo {

GameOverUIEventData::GameOverUIEventData(GameOverType type, int theScore, int theBestScore,
                                         int theRewardAmount, int theRewardContentItemID, float theDuration,
                                         bool theRewardedWatched, bool theSkip, float theAutoCloseSeconds,
                                         std::string theRetryButtonText, std::string theRejectButtonText,
                                         std::string theAdWatchButtonText,
                                         std::string theRejectOfferButtonText,
                                         std::string theContinueButtonText)
    : gameOverType(type),
      retryButtonText(std::move(theRetryButtonText)),
      rejectButtonText(std::move(theRejectButtonText)),
      adWatchButtonText(std::move(theAdWatchButtonText)),
      rejectOfferButtonText(std::move(theRejectOfferButtonText)),
      continueButtonText(std::move(theContinueButtonText)),
      duration(theDuration),
      autoCloseSeconds(theAutoCloseSeconds),
      score(theScore),
      bestScore(theBestScore),
      rewardAmount(theRewardAmount),
      rewardContentItemID(theRewardContentItemID),
      rewardedWatched(theRewardedWatched),
      skip(theSkip) {}

std::vector<std::string> UIEventUtility::ToStringArray(const GameOverUIEventData& data) {
    const std::string duration = NorvoExtensions::ToInvariantFixedPointString(data.duration);
    switch (data.gameOverType) {
        case GameOverType::Retry:
            // A negative score means there is none, while 0 still counts as one. The duration
            // moves with this choice: it is item 0 in the short form and item 2 in the long one.
            if (data.score < 0) {
                return {duration, data.retryButtonText, data.rejectButtonText};
            }
            return {std::to_string(data.score), std::to_string(data.bestScore), duration,
                    data.retryButtonText, data.rejectButtonText};
        case GameOverType::Failed:
        case GameOverType::Passed:
            // Failed and passed share one layout, and item 5 tells them apart. Items 6 and 7 are
            // the watched and skip flags, and item 8 is the auto-close time; the duration is left
            // out.
            return {std::to_string(data.score),
                    std::to_string(data.bestScore),
                    data.adWatchButtonText,
                    data.rejectOfferButtonText,
                    data.continueButtonText,
                    BoolText(data.gameOverType == GameOverType::Passed),
                    BoolText(data.rewardedWatched),
                    BoolText(data.skip),
                    NorvoExtensions::ToInvariantFixedPointString(data.autoCloseSeconds)};
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return {};
}

namespace {
template <class T>
bool ReadNumber(const std::vector<std::string>& data, std::size_t index, T& out) {
    if (index >= data.size() || data[index].empty()) {
        return false;
    }
    const std::string& text = data[index];
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+5"
    // reads as 5, and a lone "+" leaves an empty range and fails.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    T value{};
    const auto [next, error] = std::from_chars(begin, end, value);
    // The whole item must be used up: "12abc" stops early and " 12" fails at the space. A number
    // too large for the type comes back as an error too.
    if (error != std::errc{} || next != end) {
        return false;
    }
    // std::from_chars accepts "inf" and "nan" for floating types, so they are turned away here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    // Written only on success, so a default the caller put in out survives a failed read.
    out = value;
    return true;
}
}  // namespace

bool ReadPayloadItem(const std::vector<std::string>& data, std::size_t index, int& out) {
    return ReadNumber(data, index, out);
}

bool ReadPayloadItem(const std::vector<std::string>& data, std::size_t index, float& out) {
    return ReadNumber(data, index, out);
}

// Just these four spellings count; "TRUE" or "1" gives false and leaves out alone.
bool ReadPayloadItem(const std::vector<std::string>& data, std::size_t index, bool& out) {
    if (index >= data.size()) {
        return false;
    }
    if (data[index] == "True" || data[index] == "true") {
        out = true;
        return true;
    }
    if (data[index] == "False" || data[index] == "false") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace norvo
