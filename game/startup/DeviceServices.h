#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace device {
class AdvertisingIdentifier;
class AnonymousAuth;
class LocalInstallAttribution;
class JsonRpcEvmGateway;
class LocalInstalledApps;
class LocalMailComposer;
class LocalNotifications;
class LocalPushService;
class LocalWalletApp;
class LocalPlatformStore;
}  // namespace device

namespace quendle {

// Keeps the phone's services of the run, each handed to what reaches it (its own Current(), or
// the session's advertising-identifier source): put on an object kept across scenes by the
// installer, they are in place while it lives and gone with the run.
class DeviceServices final : public engine::Component {
public:
    static void Install(engine::World& world);

    DeviceServices();
    ~DeviceServices() override;
    void OnDestroy() override;

private:
    std::unique_ptr<device::AnonymousAuth> _auth;
    std::unique_ptr<device::AdvertisingIdentifier> _advertisingId;
    std::unique_ptr<device::LocalNotifications> _notifications;
    std::unique_ptr<device::LocalPushService> _push;
    std::unique_ptr<device::LocalMailComposer> _mail;
    std::unique_ptr<device::LocalInstalledApps> _installedApps;
    std::unique_ptr<device::LocalWalletApp> _walletApp;
    std::unique_ptr<device::LocalPlatformStore> _store;
    std::unique_ptr<device::JsonRpcEvmGateway> _evmGateway;
    std::unique_ptr<device::LocalInstallAttribution> _installAttribution;
};

}  // namespace quendle
