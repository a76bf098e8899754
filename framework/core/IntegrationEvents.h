#pragma once

#include <string>
#include <vector>

namespace norvo {

class IGameEventManager;

// The game-facing tracking API of the game-event module: each operation turns its arguments into
// a game-event payload (integers in decimal, ratios and amounts as invariant fixed-point text,
// flags "True"/"False", the caller's parameters as name/value pairs after the fixed items) and
// dispatches one event type through the module. The four level operations then have the
// tracking record publish its level-state update. Until the module has initialised and marked it
// ready every operation but SkipLevelRewardApplied is refused with an error line. Main thread only.
class IntegrationEvents final {
public:
    struct CustomEventParameter {
        std::string name;
        std::string value;
        CustomEventParameter(std::string parameterName, std::string parameterValue)
            : name(std::move(parameterName)), value(std::move(parameterValue)) {}
    };
    // A missing list counts as empty.
    using Parameters = const std::vector<CustomEventParameter>*;

    enum class ResumeLevelSource { RewardedVideo = 0, GameCoin = 1, Free = 2 };

    explicit IntegrationEvents(IGameEventManager& owner) : _owner(owner) {}

    void Init() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }

    void StartLevel(int currentLevel, int playerCoins, Parameters parameters = nullptr);
    void SetLevelProgress(int currentLevel, float levelProgressRatio, Parameters parameters = nullptr);
    void TrackLevelProgress(int currentLevel, float levelProgressRatio, Parameters parameters = nullptr);
    void ResumeLevel(int currentLevel, float levelProgressRatio, ResumeLevelSource source,
                     Parameters parameters = nullptr);
    // Item 1 is the coins on success, the progress ratio otherwise.
    void FinishLevel(bool levelSuccess, int currentLevel, int playerCoins, float levelProgressRatio,
                     Parameters parameters = nullptr);
    void NewTrackingEvent(const std::string& eventId, Parameters parameters = nullptr);
    void IAPRequest(const std::string& currencyCode, float amount, const std::string& productType,
                    const std::string& productId, const std::string& cartType);
    // A failed purchase carries "No_Receipt" whatever receipt was passed.
    void IAPResponse(const std::string& receipt, const std::string& currencyCode, float amount,
                     const std::string& productType, const std::string& productId,
                     const std::string& cartType, bool status);
    void SubscriptionRequest(const std::string& currencyCode, float amount, const std::string& productType,
                             const std::string& productId);
    void SubscriptionResponse(const std::string& receipt, const std::string& currencyCode, float amount,
                              const std::string& productType, const std::string& productId, bool status);
    // No readiness check, no payload.
    void SkipLevelRewardApplied();

private:
    bool Refused(const char* operation) const;

    IGameEventManager& _owner;
    bool _initialized = false;
};

}  // namespace norvo
