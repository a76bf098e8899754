#include "device/evm_gateway/EvmGateway.h"

#include <atomic>

namespace device {
namespace {

std::atomic<EvmGateway*>& Slot() {
    static std::atomic<EvmGateway*> current{nullptr};
    return current;
}

}  // namespace

EvmGateway* EvmGateway::Current() {
    return Slot().load();
}

EvmGateway* EvmGateway::SetCurrent(EvmGateway* gateway) {
    return Slot().exchange(gateway);
}

}  // namespace device
