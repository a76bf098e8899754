/*
 * Runs the start-up step that gives the platform layer its properties and then waits for a login.
 * InternalStep subscribes to the initialized signal, gathers version, build number and install
 * time, and calls Initialize; the step finishes later, when the signal reaches the handler.
 * Without a kept host or its platform layer it logs an error and returns before subscribing.
 */
#include "framework/core/NorvoSDKInitializationStep.h"

#include <charconv>
#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/NorvoVersion.h"
#include "framework/platform/NorvoPlatform.h"
#include "platform_clients/core/TimeText.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

// The whole text must be one decimal number that fits T: "42" gives 42, while "", "42a", " 42" and
// "+42" give no value, since from_chars skips neither spaces nor a plus sign.
template <class T>
std::optional<T> Integer(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// An empty, malformed or out-of-range text, such as "2147483648", becomes 0 with a warning, and
// the step goes on.
std::int32_t BuildNumber(const NorvoGameManager& host) {
    if (const auto number = Integer<std::int32_t>(host.NorvoGlobalConfig().buildNumber)) {
        return *number;
    }
    engine::Log::Warning("Could not fetch build number.");
    return 0;
}

}  // namespace

NorvoSDKInitializationStep::NorvoSDKInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                                                       SessionPropertyDelegate sessionProperties)
    : SDKInitializationStep(std::move(name), std::move(runFromMainThread)),
      _sessionProperties(std::move(sessionProperties)) {}

// The signal is static and outlives the step, so a handler still waiting for its login is taken
// off here.
NorvoSDKInitializationStep::~NorvoSDKInitializationStep() {
    NorvoPlatform::NorvoPlatformInitialized().Remove(_platformHandler);
}

std::int64_t NorvoSDKInitializationStep::InstallTime() {
    engine::Preferences& store = engine::Preferences::Current();
    const bool first = !store.HasKey(InstallTimeKey);
    if (first) {
        const NorvoGameManager* host = NorvoGameManager::Instance();
        // Server time needs the kept host's client; without either, the device clock supplies the
        // milliseconds.
        const std::int64_t now = host != nullptr && host->PlatformClient() != nullptr
                                     ? host->PlatformClient()->ServerTime().value
                                     : engine::DeviceClock::Current().UtcNowMilliseconds().value;
        store.SetString(InstallTimeKey, std::to_string(now));
    }
    // The first run also reads its value back, so both paths share one parse. A text that fails it
    // stays stored, and because the key exists, later calls return -1 as well.
    const std::string text = store.GetString(InstallTimeKey);
    const auto value = Integer<std::int64_t>(text);
    if (!value) {
        engine::Log::Error("\"" + std::string(InstallTimeKey) + "\" can not be parsed. Current string: " +
                           text + ". Exception: not a decimal 64-bit integer");
        return -1;
    }
    if (first) {
        engine::Log::Info("Installation time is set to: " + platform_clients::LongDateTimeText(*value));
    }
    return *value;
}

void NorvoSDKInitializationStep::InternalStep() {
    NorvoGameManager* host = NorvoGameManager::Instance();
    NorvoPlatform* platform = host != nullptr ? host->Platform() : nullptr;
    if (platform == nullptr) {
        engine::Log::Error("[INITIALIZER] " + Name() + ": there is no publisher platform layer");
        return;
    }
    // Subscribed before Initialize, so a signal raised from then on is not missed. The weak
    // reference is locked before any member is touched and keeps the step alive while the handler
    // runs; the handler removes itself before FinalizeStep, so a later login does not finish the
    // step again.
    _platformHandler = NorvoPlatform::NorvoPlatformInitialized().Add([this, self = weak_from_this()] {
        if (const auto alive = self.lock()) {
            NorvoPlatform::NorvoPlatformInitialized().Remove(_platformHandler);
            FinalizeStep();
        }
    });
    AppProperties properties;
    properties.NorvoSDKVersion = std::string(norvo::NorvoSDKVersion);
    properties.BuildNumber = BuildNumber(*host);
    properties.InstallTime = InstallTime();
    platform->Initialize(std::move(properties), _sessionProperties);
}

}  // namespace norvo
