#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/records/PowerUpTypes.h"

namespace quendle {

// The game's analytics entry as its callers see it: each fact reported once. The working
// fan-out of the starter scene overrides these and hands each fact to the sinks that want it;
// on its own this sends nothing.
class AnalyticsController : public engine::Component {
public:
    virtual void SendSegment(int segmentId) { (void)segmentId; }
    virtual void SendInternetConnectionEvent() {}
    virtual void SendLevelStartEvent(int level, int levelVersion) {
        (void)level;
        (void)levelVersion;
    }
    // A level's end: its number, record version, outcome, whole seconds played and whether the
    // player continued after a fail.
    virtual void SendLevelEndEvent(int level, int levelVersion, bool success, int playTime,
                                   bool moreMovesUsed) {
        (void)level;
        (void)levelVersion;
        (void)success;
        (void)playTime;
        (void)moreMovesUsed;
    }
    virtual void SendDay1RetentionEvent() {}
    virtual void SendDay3RetentionEvent() {}
    virtual void SendDay7RetentionEvent() {}
    virtual void SendAdvertisementEvent(const std::string& state) { (void)state; }
    virtual void SendRewardedVideoShowLocationEvent(const std::string& location) { (void)location; }
    virtual void SendTutorialComplete() {}
    virtual void SendUsePowerupEvent(PowerUpTypes type) { (void)type; }
    virtual void SendAttributionChannel(const std::string& channelName, const std::string& trackerId) {
        (void)channelName;
        (void)trackerId;
    }
    virtual void SendNetworkEvent(const std::string& requestName, bool success, float responseTime,
                                  const std::string& failReason) {
        (void)requestName;
        (void)success;
        (void)responseTime;
        (void)failReason;
    }
    virtual void SendMatchCompleteRequestStatusEvent(int count) { (void)count; }
    virtual void SendAbTestEvents() {}
};

}  // namespace quendle
