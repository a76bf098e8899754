/*
 * Passes the game's banner moves and top-side switch on to the SDK's elements through static
 * state. Each public call goes through EnsureInitialized, which sets the class up once. A banner
 * move then runs at once after the login, or waits in _action for OnOmnaraInitialized, while the
 * top-side switch is dropped when the client is not ready.
 */
#include "web3/OmnaraWidget.h"

#include "engine/runtime/Engine.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "web3/Extensions.h"
#include "web3/MoveForBannerBehaviour.h"
#include "web3/OmnaraController.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {

engine::ConcurrentEvent<bool>& OmnaraWidget::ChangeTopSideWidgetStatus() {
    EnsureInitialized();
    return _changeTopSideWidgetStatus;
}

void OmnaraWidget::EnsureInitialized() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    (void)OmnaraController::SubscribeToInit(&OnOmnaraInitialized);
    engine::Engine* running = engine::Engine::Current();
    if (running == nullptr) {
        return;
    }
    for (IMovableForBanner* movable :
         Extensions::GetAllInstancesOfMono<IMovableForBanner>(running->GetWorld())) {
        // The component reference tells whether the element still lives; the plain interface
        // pointer beside it cannot, so ForEachMovable asks the reference first.
        _movableForBanners.push_back({dynamic_cast<engine::Component*>(movable), movable});
    }
}

void OmnaraWidget::OnOmnaraInitialized() {
    // Empty when no move was held.
    if (_action) {
        _action();
    }
}

void OmnaraWidget::ForEachMovable(const std::function<void(IMovableForBanner&)>& action) {
    for (const Movable& element : _movableForBanners) {
        if (element.component.Get() != nullptr) {
            action(*element.movable);
        }
    }
}

void OmnaraWidget::Hold(std::function<void()> action, const char* line) {
    // There is one slot: a height of 50 followed by a reset, both before the login, leaves only
    // the reset to run.
    _action = std::move(action);
    OvoLogger::Log(line);
}

void OmnaraWidget::AdjustHeightForBanner(float bannerHeight) {
    EnsureInitialized();
    // The height is captured by value, since the move may run long after this call has returned.
    const auto adjust = [bannerHeight] {
        ForEachMovable([bannerHeight](IMovableForBanner& movable) { movable.AdjustPosition(bannerHeight); });
    };
    if (OvoPlatformController::LoggedIn()) {
        adjust();
    } else {
        Hold(adjust, "Omnara not initialized yet, holding AdjustHeightForBanner to run after initialization");
    }
}

void OmnaraWidget::ResetOmnaraUI() {
    EnsureInitialized();
    const auto reset = [] { ForEachMovable([](IMovableForBanner& movable) { movable.ResetPosition(); }); };
    if (OvoPlatformController::LoggedIn()) {
        reset();
    } else {
        Hold(reset, "Omnara not initialized yet, holding ResetOmnaraUI to run after initialization");
    }
}

void OmnaraWidget::SwitchTopSideWidget(bool enabled) {
    EnsureInitialized();
    const ostra::OstraPlatformClient* client = OvoPlatformController::Client();
    if (client == nullptr || !client->Initialized()) {
        OvoLogger::Log("OmnaraWidget", "Ostra Platform not initialized yet.");
        return;
    }
    _changeTopSideWidgetStatus.Invoke(enabled);
}

void OmnaraWidget::EnableTopSideWidget() {
    SwitchTopSideWidget(true);
}

void OmnaraWidget::DisableTopSideWidget() {
    SwitchTopSideWidget(false);
}

}  // namespace omnara
