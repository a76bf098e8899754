#include "device/wallet_app/WalletApp.h"

#include <atomic>

namespace device {
namespace {

std::atomic<WalletApp*>& Slot() {
    static std::atomic<WalletApp*> current{nullptr};
    return current;
}

}  // namespace

WalletApp* WalletApp::Current() {
    return Slot().load();
}

WalletApp* WalletApp::SetCurrent(WalletApp* app) {
    return Slot().exchange(app);
}

}  // namespace device
