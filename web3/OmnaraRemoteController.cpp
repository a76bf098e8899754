/*
 * Holds back the SDK's start until the remote values can be read, and reads the switch that turns
 * the SDK on. Init waits for analytics, then for the A/B-testing module, and completion raises the
 * two events in order. The state is static, so it is shared by all instances, and a disposal ends
 * a wait in progress.
 */
#include "web3/OmnaraRemoteController.h"

#include <string>
#include <utility>

#include "device/remote_config/RemoteConfig.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/NorvoGameManager.h"
#include "web3/FrameworkHost.h"
#include "web3/OmnaraAnalyticsWaitController.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

norvo::IModule* ABTestingModule() {
    return norvo::NorvoGameManager::Instance()->ABTestingManager();
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void OmnaraRemoteController::SubscribeToInit(std::function<void()> callback) {
    if (_isInitialized) {
        callback();
        return;
    }
    Initialized.Add(std::move(callback));
}

bool OmnaraRemoteController::IsOmnaraActive() {
    // Without a service a default-constructed value stands in, so the reading takes the same path
    // as any other.
    const device::RemoteConfig* service = device::RemoteConfig::Current();
    const device::RemoteConfigValue value =
        service != nullptr ? service->GetValue(OmnaraActiveKey) : device::RemoteConfigValue();
    bool active = false;
    // A static source means that no value was found, so the switch stays false without being
    // parsed.
    if (value.Source() != device::ValueSource::Static) {
        try {
            active = value.BooleanValue();
        } catch (const device::RemoteConfigReadError& error) {
            OvoLogger::LogError(std::string(OmnaraActiveKey) +
                                " is no boolean, read as false: " + error.what());
        }
    }
    if (value.Source() == device::ValueSource::Remote) {
        OvoLogger::Log(value.StringValue() + " Fetched From Remote With Value:" + BoolText(active));
    } else {
        OvoLogger::Log(value.StringValue() +
                       " Couldn't Fetched From Remote, Using Default Value:" + BoolText(active));
    }
    return active;
}

void OmnaraRemoteController::Init() {
    // Lets the gate run again after a disposal.
    _isDisposed = false;
    OmnaraAnalyticsWaitController::SubscribeToInit(&InitializeRemoteValues);
}

void OmnaraRemoteController::InitializeRemoteValues() {
    // Once per gate, however often the analytics wait calls it.
    if (_isDisposed || _waiting || _isInitialized) {
        return;
    }
    _waiting = true;
    WithFrameworkModule(
        &ABTestingModule, [] { return _waiting; },
        [](norvo::IModule& abTesting) {
            // A module that has already completed may not raise its event again, so its state is
            // checked before listening.
            if (abTesting.IsInitCompleted()) {
                OnNorvoABInitCompleted();
                return;
            }
            _moduleListener = abTesting.InitCompleted().Add(&OnNorvoABInitCompleted);
        });
}

void OmnaraRemoteController::DropModuleListener() {
    if (_moduleListener) {
        // The framework host may already be gone, in which case there is nothing to unsubscribe
        // from.
        if (norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance()) {
            host->ABTestingManager()->InitCompleted().Remove(*_moduleListener);
        }
        _moduleListener.reset();
    }
    _waiting = false;
}

void OmnaraRemoteController::OnNorvoABInitCompleted() {
    DropModuleListener();
    // Set before the events, so that a callback subscribing from within one of them runs at once.
    _isInitialized = true;
    RemoteValuesActivated.Invoke();
    Initialized.Invoke();
}

void OmnaraRemoteController::Dispose() {
    DropModuleListener();
    _isInitialized = false;
    // The analytics subscription is not removed, so this flag stops a late call from reopening the
    // gate.
    _isDisposed = true;
}

}  // namespace omnara
