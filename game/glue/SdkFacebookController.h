#pragma once

#include <optional>
#include <string>

#include "game/store/FacebookController.h"

namespace device {
class SocialSdk;
}

namespace quendle {

// The social network's app events over the SDK the framework's start-up drives: custom and
// retention events are dropped while the SDK has not started; the others go to it as they are.
class SdkFacebookController final : public FacebookController {
public:
    void CustomEvent(const std::string& name, const EventParameters& parameters) override;
    void CustomEvent(const std::string& name, const EventParameters& parameters, float valueToSum) override;
    void LogDay1RetentionEvent() override;
    void LogDay3RetentionEvent() override;
    void LogDay7RetentionEvent() override;
    void LogCompletedTutorialEvent(const std::string& contentId, bool success) override;
    void LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                           const std::string& currency, float price, int isSubscriptionProduct) override;

private:
    // The run's SDK; null when the framework has none.
    static device::SocialSdk* Sdk();
    static void SendWhenStarted(const std::string& name, std::optional<float> valueToSum,
                                const EventParameters& parameters);
};

}  // namespace quendle
