#pragma once

#include "engine/core/Component.h"
#include "game/records/PowerUpTypes.h"

namespace quendle {

// The game's analytics fan-out, not written yet: nothing places this component, so its callers
// find none and their reports go nowhere. The reports they make are here, each overridable and
// sending nothing, for the fan-out to fill in and for tests to record.
class AnalyticsController : public engine::Component {
public:
    virtual void SendInternetConnectionEvent() {}
    virtual void SendDay1RetentionEvent() {}
    virtual void SendDay3RetentionEvent() {}
    virtual void SendDay7RetentionEvent() {}
    virtual void SendUsePowerupEvent(PowerUpTypes type) { (void)type; }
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
    virtual void SendTutorialComplete() {}
};

}  // namespace quendle
