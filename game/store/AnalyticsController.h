#pragma once

#include "engine/core/Component.h"
#include "game/records/PowerUpTypes.h"

namespace quendle {

// The game's analytics fan-out. Only the reports the game makes so far are here, each
// overridable and sending nothing: this build has no analytics services.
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
