#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace device {
class AdvertisingIdentifier;
class AnonymousAuth;
}  // namespace device

namespace quendle {

// Keeps the phone's services of the run, each handed to what reaches it (its own Current(), or
// the session's advertising-identifier source): put on an object kept across scenes by the
// installer, they are in place while it lives and gone with the run.
class DeviceServices final : public engine::Component {
public:
    static void Install(engine::World& world);

    void OnDestroy() override;

private:
    std::unique_ptr<device::AnonymousAuth> _auth;
    std::unique_ptr<device::AdvertisingIdentifier> _advertisingId;
};

}  // namespace quendle
