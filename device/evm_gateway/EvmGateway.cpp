/*
 * Keeps the current gateway as a raw pointer in one ambient slot that both static functions share.
 */
#include "device/evm_gateway/EvmGateway.h"

#include "engine/ambient/Ambient.h"

namespace device {
namespace {

constinit engine::Ambient<EvmGateway*> slot;

}  // namespace

EvmGateway* EvmGateway::Current() {
    return slot.Get();
}

EvmGateway* EvmGateway::SetCurrent(EvmGateway* gateway) {
    return slot.Set(gateway);
}

}  // namespace device
