#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace quendle {

// The game's glue to the social network as the analytics fan-out reaches it: its app events.
// The working controller of the starter scene overrides these; on its own this sends nothing.
class FacebookController : public engine::Component {
public:
    // An app event's parameters in the order they are added; integers as decimal text.
    using EventParameters = std::vector<std::pair<std::string, std::string>>;

    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) {
        (void)name;
        (void)parameters;
    }
    virtual void CustomEvent(const std::string& name, const EventParameters& parameters, float valueToSum) {
        (void)name;
        (void)parameters;
        (void)valueToSum;
    }
    virtual void LogDay1RetentionEvent() {}
    virtual void LogDay3RetentionEvent() {}
    virtual void LogDay7RetentionEvent() {}
    virtual void LogCompletedTutorialEvent(const std::string& contentId, bool success) {
        (void)contentId;
        (void)success;
    }
    virtual void LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                                   const std::string& currency, float price, int isSubscriptionProduct) {
        (void)numItems;
        (void)contentType;
        (void)contentId;
        (void)currency;
        (void)price;
        (void)isSubscriptionProduct;
    }
};

}  // namespace quendle
