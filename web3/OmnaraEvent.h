#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"

namespace omnara {

// The game's progress as the SDK hears it: each call becomes one SDK analytics event. A call
// whose custom list is invalid (a repeated name, a built-in name, an empty name; for a custom
// event also no list) sends nothing and changes nothing: it answers the reason, with one log
// line. Main thread.
class OmnaraEvent final {
public:
    struct CustomEventParameter {
        CustomEventParameter(std::string name, std::string value)
            : Name(std::move(name)), Value(std::move(value)) {}
        std::string Name;
        std::string Value;
    };
    using CustomParameters = std::vector<CustomEventParameter>;
    // None when the call was taken, else why it was refused.
    using Refusal = std::optional<std::string>;

    // A completed level while an NFT is selected, with the level's id.
    static inline engine::ConcurrentEvent<int> LevelCompleted;

    static Refusal OnLevelStarted(int currentLevel, int score,
                                  const std::optional<CustomParameters>& custom = {});
    static Refusal OnLevelFailed(int currentLevel, float levelProgressRatio,
                                 const std::optional<CustomParameters>& custom = {});
    static Refusal OnLevelCompleted(int completedLevelId, int score,
                                    const std::optional<CustomParameters>& custom = {});
    static void OnAdStarted();
    static void OnAdEnded();
    static Refusal SendCustomEvent(const std::string& eventID, const std::optional<CustomParameters>& custom);

    // The float as general-format text of at most 7 significant digits, "." whatever the locale.
    static std::string RatioText(float ratio);
};

}  // namespace omnara
