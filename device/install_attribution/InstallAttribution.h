#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace device {

// The deferred deep link's answer: what the service knows of the install, by its own keys.
using DeferredDeeplinkData = std::map<std::string, std::string>;

// One instance of the install-attribution service, the one for an API key, as the game's start-up
// and its purchase report drive it. Main thread.
class InstallAttributionInstance {
public:
    virtual ~InstallAttributionInstance() = default;

    // The player agrees to be measured; the service sends nothing for a player who has not.
    virtual void OptIn() = 0;
    // Opens a session with the service (each start and each return to the foreground), with the
    // deep-link URI another service received when there is one.
    virtual void Connect() = 0;
    virtual void Connect(const std::string& deepLinkUri) = 0;
    // Asks for the deferred deep link; the answer comes later on the main thread, at most once.
    virtual void GetDeeplink(std::function<void(const DeferredDeeplinkData&)> answer) = 0;
    // A store purchase, with the store's purchase data and signature for the service to verify.
    virtual void Transaction(const std::string& productId, const std::string& currency, int quantity,
                             double unitPrice, const std::optional<std::string>& transactionId,
                             const std::string& purchaseData, const std::string& signature) = 0;

protected:
    InstallAttributionInstance() = default;
    InstallAttributionInstance(const InstallAttributionInstance&) = default;
    InstallAttributionInstance& operator=(const InstallAttributionInstance&) = default;
};

// The install-attribution service: its instance for an API key. The key names the app to the
// service; it is a setting, never logged or recorded.
class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;

    // The same instance each time for the same key, living as long as the service; null for a key
    // the service does not take (see IsApiKey).
    virtual InstallAttributionInstance* GetInstance(const std::string& apiKey) = 0;

    // The service's form of an API key: 32 upper-case letters and digits.
    static bool IsApiKey(std::string_view key);
    static constexpr std::string_view ApiKeyForm = "32 upper-case letters and digits";

    // The service of this run; null until the game's start-up installs one.
    static InstallAttribution* Current();
    // Installs a service (nullptr removes it); returns the previous one.
    static InstallAttribution* SetCurrent(InstallAttribution* service);

protected:
    InstallAttribution() = default;
    InstallAttribution(const InstallAttribution&) = default;
    InstallAttribution& operator=(const InstallAttribution&) = default;
};

}  // namespace device
