#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace device {
class AnonymousAuth;
}

namespace quendle {

// Keeps the phone's services of the run that the game reaches through their own Current(): put
// on an object kept across scenes by the installer, they are current while it lives and gone
// with the run.
class DeviceServices final : public engine::Component {
public:
    static void Install(engine::World& world);

    void OnDestroy() override;

private:
    std::unique_ptr<device::AnonymousAuth> _auth;
};

}  // namespace quendle
