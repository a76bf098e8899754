#pragma once

#include <functional>
#include <optional>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "web3/IController.h"

namespace omnara {

// Completes once the publisher framework's analytics module has finished its set-up. The SDK can
// initialise before the framework's host exists; the wait then looks for the host once a frame.
class OmnaraAnalyticsWaitController final : public IController {
public:
    static inline engine::ConcurrentEvent<> Initialized;

    // At once when the wait has completed, else on its Initialized.
    static void SubscribeToInit(std::function<void()> callback);

    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    void Dispose() override;

private:
    static void WaitForModule();
    static void OnNorvoAnalyticsInitCompleted();
    // Also ends a wait for the host.
    static void DropModuleListener();

    static inline bool _isInitialized = false;
    static inline bool _waiting = false;
    static inline std::optional<engine::EventToken> _moduleListener;
};

}  // namespace omnara
