#pragma once

#include <functional>
#include <optional>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "web3/IController.h"

namespace omnara {

class IRemoteController : public IController {};

// The remote gate: after the analytics wait, waits for the publisher framework's A/B-testing
// module (which fetches and activates the remote configuration), then raises
// RemoteValuesActivated, where the root decides whether the SDK stays on, and Initialized, where
// the widgets hear of it.
class OmnaraRemoteController final : public IRemoteController {
public:
    static constexpr const char* OmnaraActiveKey = "omnaraActive";

    static inline engine::ConcurrentEvent<> RemoteValuesActivated;
    static inline engine::ConcurrentEvent<> Initialized;

    // At once when the gate has completed, else on its Initialized (after a disposal, never).
    static void SubscribeToInit(std::function<void()> callback);
    // The remote switch: its boolean reading, false when neither the fetched values nor the
    // defaults hold it, or when its text is no boolean. One line says where the value came from.
    static bool IsOmnaraActive();
    static bool IsDisposed() { return _isDisposed; }

    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    void Dispose() override;

private:
    static void InitializeRemoteValues();
    static void OnNorvoABInitCompleted();
    static void DropModuleListener();

    static inline bool _isInitialized = false;
    static inline bool _isDisposed = false;
    static inline bool _waiting = false;
    static inline std::optional<engine::EventToken> _moduleListener;
};

}  // namespace omnara
