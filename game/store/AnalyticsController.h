#pragma once

#include "engine/core/Component.h"

namespace quendle {

// The game's analytics fan-out. Only the menu's reports are here, each overridable and sending
// nothing: this build has no analytics services.
class AnalyticsController : public engine::Component {
public:
    virtual void SendInternetConnectionEvent() {}
    virtual void SendDay1RetentionEvent() {}
    virtual void SendDay3RetentionEvent() {}
    virtual void SendDay7RetentionEvent() {}
};

}  // namespace quendle
