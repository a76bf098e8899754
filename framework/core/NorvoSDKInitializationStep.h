#pragma once

#include <cstdint>
#include <string>

#include "framework/core/SDKInitializationStep.h"
#include "framework/platform/NorvoEventCache.h"

namespace norvo {

// Starts the publisher platform layer with the framework's version, the build number of the
// global configuration and the install time; finishes at the first successful platform login
// (which the consent module starts), not again at later ones.
class NorvoSDKInitializationStep final : public SDKInitializationStep {
public:
    static constexpr const char* InstallTimeKey = "norvo_install_time";

    NorvoSDKInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                               SessionPropertyDelegate sessionProperties);
    ~NorvoSDKInitializationStep() override;

    // The install time stored under InstallTimeKey, stored now from the server time on the
    // first run; -1 with an error line for a stored text that is no integer.
    static std::int64_t InstallTime();

protected:
    void InternalStep() override;

private:
    const SessionPropertyDelegate _sessionProperties;
    engine::EventToken _platformHandler;
};

}  // namespace norvo
