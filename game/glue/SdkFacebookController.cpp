#include "game/glue/SdkFacebookController.h"

#include "device/social/SocialSdk.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/StepServices.h"

namespace quendle {

device::SocialSdk* SdkFacebookController::Sdk() {
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    const norvo::StepServices* services = host != nullptr ? host->Services() : nullptr;
    return services != nullptr ? services->socialSdk.get() : nullptr;
}

void SdkFacebookController::SendWhenStarted(const std::string& name, std::optional<float> valueToSum,
                                            const EventParameters& parameters) {
    device::SocialSdk* sdk = Sdk();
    if (sdk != nullptr && sdk->IsInitialized()) {
        sdk->LogAppEvent(name, valueToSum, parameters);
    }
}

void SdkFacebookController::CustomEvent(const std::string& name, const EventParameters& parameters) {
    SendWhenStarted(name, std::nullopt, parameters);
}

void SdkFacebookController::CustomEvent(const std::string& name, const EventParameters& parameters,
                                        float valueToSum) {
    SendWhenStarted(name, valueToSum, parameters);
}

void SdkFacebookController::LogDay1RetentionEvent() {
    SendWhenStarted("fb_mobile_add_to_cart", std::nullopt, {});
}

void SdkFacebookController::LogDay3RetentionEvent() {
    SendWhenStarted("fb_mobile_add_to_wishlist", std::nullopt, {});
}

void SdkFacebookController::LogDay7RetentionEvent() {
    SendWhenStarted("fb_mobile_complete_registration", std::nullopt, {});
}

void SdkFacebookController::LogCompletedTutorialEvent(const std::string& contentId, bool success) {
    if (device::SocialSdk* sdk = Sdk()) {
        sdk->LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                         {{"fb_content_id", contentId}, {"fb_success", success ? "1" : "0"}});
    }
}

void SdkFacebookController::LogPurchasedEvent(int numItems, const std::string& contentType,
                                              const std::string& contentId, const std::string& currency,
                                              float price, int isSubscriptionProduct) {
    if (device::SocialSdk* sdk = Sdk()) {
        sdk->LogPurchase(price, currency,
                         {{"fb_num_items", std::to_string(numItems)},
                          {"fb_content_type", contentType},
                          {"fb_content_id", contentId},
                          {"fb_currency", currency},
                          {"isSubscriptionProduct", std::to_string(isSubscriptionProduct)}});
    }
}

}  // namespace quendle
