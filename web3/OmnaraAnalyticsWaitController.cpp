/*
 * Turns the completion of the framework's analytics module into this class's own Initialized
 * event. Init starts a wait that either completes at once, when the module is ready, or leaves a
 * listener on it. The state is static, so all instances share one wait, and Dispose clears it so
 * that Init can start another.
 */
#include "web3/OmnaraAnalyticsWaitController.h"

#include <utility>

#include "framework/core/IAnalyticsManager.h"
#include "framework/core/NorvoGameManager.h"
#include "web3/FrameworkHost.h"

namespace omnara {
namespace {

norvo::IModule* AnalyticsModule() {
    return norvo::NorvoGameManager::Instance()->AnalyticsManager();
}

}  // namespace

void OmnaraAnalyticsWaitController::SubscribeToInit(std::function<void()> callback) {
    if (_isInitialized) {
        callback();
        return;
    }
    Initialized.Add(std::move(callback));
}

void OmnaraAnalyticsWaitController::Init() {
    // A repeated Init during the wait or after completion does nothing, which prevents a second
    // listener.
    if (_waiting || _isInitialized) {
        return;
    }
    _waiting = true;
    WaitForModule();
}

void OmnaraAnalyticsWaitController::WaitForModule() {
    WithFrameworkModule(
        &AnalyticsModule, [] { return _waiting; },
        [](norvo::IModule& analytics) {
            if (analytics.IsInitCompleted()) {
                OnNorvoAnalyticsInitCompleted();
                return;
            }
            _moduleListener = analytics.InitCompleted().Add(&OnNorvoAnalyticsInitCompleted);
        });
}

void OmnaraAnalyticsWaitController::DropModuleListener() {
    if (_moduleListener) {
        if (norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance()) {
            host->AnalyticsManager()->InitCompleted().Remove(*_moduleListener);
        }
        _moduleListener.reset();
    }
    _waiting = false;
}

void OmnaraAnalyticsWaitController::OnNorvoAnalyticsInitCompleted() {
    // The listener goes first and the flag is set before Invoke, so a handler that calls
    // SubscribeToInit is called back at once.
    DropModuleListener();
    _isInitialized = true;
    Initialized.Invoke();
}

void OmnaraAnalyticsWaitController::Dispose() {
    DropModuleListener();
    _isInitialized = false;
}

}  // namespace omnara
