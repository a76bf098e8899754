#pragma once

#include <string>

namespace device {

// A level's step in a progression event.
enum class ProgressionStatus { Start = 0, Complete = 1, Fail = 2 };
// Whether a resource event gives the player currency or takes it.
enum class ResourceFlowType { Source = 0, Sink = 1 };

// The game-analytics service as the framework's start-up and its adaptor drive it.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    // The build text sent with every event; set before Initialize.
    virtual void ConfigureBuild(std::string build) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // The four kinds of event; each is refused (and dropped) before Initialize and when its ids
    // are not of the form the service takes.
    // A purchase; the amount is in cents.
    virtual void AddBusinessEvent(std::string currency, int amount, std::string itemType, std::string itemId,
                                  std::string cartType) = 0;
    // A colon-separated event id of up to five parts, with or without a number.
    virtual void AddDesignEvent(std::string eventId) = 0;
    virtual void AddDesignEvent(std::string eventId, float value) = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, std::string progression01) = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, std::string progression01, int score) = 0;
    virtual void AddResourceEvent(ResourceFlowType flowType, std::string currency, float amount,
                                  std::string itemType, std::string itemId) = 0;
    // The user id the service files later events under.
    virtual void SetCustomId(std::string userId) = 0;
};

}  // namespace device
