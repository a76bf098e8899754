#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace device {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
enum class AttributionLogLevel {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7
};

// Where the service says the install came from; the device id is the service's id of this device.
struct AttributionRecord {
    std::string adid;
    std::string trackerName;
    std::string network;
    std::string campaign;
};

// What the service reports back; each may be empty. They come on the main thread.
struct AttributionCallbacks {
    std::function<void()> sessionSuccess;
    std::function<void()> sessionFailure;
    std::function<void()> eventSuccess;
    std::function<void()> eventFailure;
    std::function<void(const AttributionRecord&)> attributionChanged;
    std::function<void(int conversionValue)> conversionValueUpdated;
};

// The id of the app's signing secret with the service and its four parts.
struct AttributionAppSecret {
    std::int64_t id = 0;
    std::array<std::int64_t, 4> info{};
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    std::optional<AttributionAppSecret> appSecret;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    std::string urlStrategy;
    AttributionCallbacks callbacks;
};

// One event of the service, named by its token, with optional revenue and callback parameters.
struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

// The revenue of one paid ad impression, as an ad network reported it.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};

// The mobile-attribution service as the framework's attribution adaptor drives it.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    // Starts the service once; a configuration it does not take is refused and it stays stopped.
    virtual void Start(AttributionConfig config) = 0;
    virtual bool IsStarted() const = 0;
    // The app went to the background (OnPause) or came back (OnResume).
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    // Refused before the start and when malformed (an empty source, a missing currency).
    virtual void TrackAdRevenue(AttributionAdRevenue adRevenue) = 0;
    // Refused before the start and for a token that is not one (empty or malformed), or revenue
    // without a currency.
    virtual void TrackEvent(AttributionEvent event) = 0;
};

}  // namespace device
