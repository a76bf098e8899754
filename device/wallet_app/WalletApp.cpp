#include "device/wallet_app/WalletApp.h"

#include "engine/ambient/Ambient.h"

namespace device {
namespace {

constinit engine::Ambient<WalletApp*> slot;

}  // namespace

WalletApp* WalletApp::Current() {
    return slot.Get();
}

WalletApp* WalletApp::SetCurrent(WalletApp* app) {
    return slot.Set(app);
}

}  // namespace device
