/*
 * Creates the local implementations of the phone's services, keeps them on one object that
 * survives scene changes, and publishes raw pointers to them through their static Current() slots.
 * Install() builds them from the current settings, so those must be in place before it runs. The
 * component owns the services and the slots only borrow them, so OnDestroy() empties a slot that
 * still points at this component's service.
 */
#include "game/startup/DeviceServices.h"

#include <utility>

#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/auth/LocalAnonymousAuth.h"
#include "device/evm_gateway/JsonRpcEvmGateway.h"
#include "device/install_attribution/LocalInstallAttribution.h"
#include "device/installed_apps/LocalInstalledApps.h"
#include "device/mail/LocalMailComposer.h"
#include "device/notifications/LocalNotifications.h"
#include "device/push/LocalPushService.h"
#include "device/store/LocalPlatformStore.h"
#include "device/wallet_app/LocalWalletApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "game/meta/profile/AuthSettings.h"
#include "game/meta/profile/SessionDataController.h"

namespace quendle {

// Defined here because the header only forward-declares the service types: a unique_ptr needs the
// complete type to destroy its object, and a constructor may have to do that too when it is left
// by an exception.
DeviceServices::DeviceServices() = default;
DeviceServices::~DeviceServices() = default;

void DeviceServices::Install(engine::World& world) {
    engine::Engine* running = engine::Engine::Current();
    // Two services need the engine's main thread. Without a running engine nothing is created, and
    // the slots keep what they held.
    if (running == nullptr) {
        return;
    }
    engine::GameObject& object = world.CreateObject("DeviceServices");
    world.DontDestroyOnLoad(object);
    DeviceServices& services = object.AddComponent<DeviceServices>();
    const AuthSettings& settings = AuthSettings::Current();
    services._auth = std::make_unique<device::LocalAnonymousAuth>(running->MainThread(), settings.authAddress,
                                                                  settings.caFile);
    device::AnonymousAuth::SetCurrent(services._auth.get());
    services._advertisingId = std::make_unique<device::LocalAdvertisingIdentifier>(
        engine::Settings::Current<device::AdvertisingIdSettings>());
    device::AdvertisingIdentifier::SetCurrent(services._advertisingId.get());
    // The session asks through a callback rather than the slot. The callback captures the raw
    // service pointer, so it is usable only until `_advertisingId` is reset.
    SessionDataController::SetAdvertisingIdentifierSource(
        [advertisingId = services._advertisingId.get()](SessionDataController::IdentifierAnswer answer) {
            advertisingId->Request(std::move(answer));
        });
    services._notifications = std::make_unique<device::LocalNotifications>(
        engine::Settings::Current<device::NotificationsSettings>());
    device::Notifications::SetCurrent(services._notifications.get());
    services._push =
        std::make_unique<device::LocalPushService>(engine::Settings::Current<device::PushServiceSettings>());
    device::PushService::SetCurrent(services._push.get());
    services._mail = std::make_unique<device::LocalMailComposer>();
    device::MailComposer::SetCurrent(services._mail.get());
    services._installedApps = std::make_unique<device::LocalInstalledApps>();
    device::InstalledApps::SetCurrent(services._installedApps.get());
    services._store =
        std::make_unique<device::LocalPlatformStore>(engine::Settings::Current<device::StoreSettings>());
    device::PlatformStore::SetCurrent(services._store.get());
    services._evmGateway = std::make_unique<device::JsonRpcEvmGateway>(
        running->MainThread(), engine::Settings::Current<device::EvmGatewaySettings>());
    device::EvmGateway::SetCurrent(services._evmGateway.get());
    services._installAttribution = std::make_unique<device::LocalInstallAttribution>(
        engine::Settings::Current<device::InstallAttributionSettings>());
    device::InstallAttribution::SetCurrent(services._installAttribution.get());
    services._walletApp = std::make_unique<device::LocalWalletApp>();
    device::WalletApp::SetCurrent(services._walletApp.get());
}

void DeviceServices::OnDestroy() {
    // The slot is emptied only when it still holds this component's own service, so one registered
    // later by someone else stays in place. If the member was never filled, the two are equal only
    // when the slot is null, and setting null again changes nothing.
    if (device::AnonymousAuth::Current() == _auth.get()) {
        device::AnonymousAuth::SetCurrent(nullptr);
    }
    _auth.reset();
    // Has to come before `_advertisingId.reset()`: the installed callback holds that object's raw
    // address and would otherwise call into freed memory.
    SessionDataController::SetAdvertisingIdentifierSource({});
    if (device::AdvertisingIdentifier::Current() == _advertisingId.get()) {
        device::AdvertisingIdentifier::SetCurrent(nullptr);
    }
    _advertisingId.reset();
    if (device::Notifications::Current() == _notifications.get()) {
        device::Notifications::SetCurrent(nullptr);
    }
    _notifications.reset();
    if (device::MailComposer::Current() == _mail.get()) {
        device::MailComposer::SetCurrent(nullptr);
    }
    if (device::PushService::Current() == _push.get()) {
        device::PushService::SetCurrent(nullptr);
    }
    _push.reset();
    if (device::InstalledApps::Current() == _installedApps.get()) {
        device::InstalledApps::SetCurrent(nullptr);
    }
    _installedApps.reset();
    if (device::PlatformStore::Current() == _store.get()) {
        device::PlatformStore::SetCurrent(nullptr);
    }
    _store.reset();
    if (device::EvmGateway::Current() == _evmGateway.get()) {
        device::EvmGateway::SetCurrent(nullptr);
    }
    _evmGateway.reset();
    if (device::InstallAttribution::Current() == _installAttribution.get()) {
        device::InstallAttribution::SetCurrent(nullptr);
    }
    _installAttribution.reset();
    if (device::WalletApp::Current() == _walletApp.get()) {
        device::WalletApp::SetCurrent(nullptr);
    }
    _walletApp.reset();
}

}  // namespace quendle
