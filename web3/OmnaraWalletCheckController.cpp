/*
 * Counts which of two wallet apps, Metamask and Trust, are installed and reports whether there is
 * at least one. The check runs at Init and on each return to the application, and its answer goes
 * out through AnySupportedWalletInstalled once the root controller is initialised.
 */
#include "web3/OmnaraWalletCheckController.h"

#include "device/installed_apps/InstalledApps.h"
#include "device/platform_info/DevicePlatform.h"
#include "web3/OmnaraController.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

constexpr const char* Tag = "OmnaraWalletCheckController";

// A phone without the check answers that no app is installed.
bool Installed(const char* androidId, const char* otherId) {
    device::InstalledApps* apps = device::InstalledApps::Current();
    return apps != nullptr &&
           apps->IsInstalled(device::DevicePlatform::Current().IsAndroid() ? androidId : otherId);
}

}  // namespace

void OmnaraWalletCheckController::Init() {
    HandleWalletChecks();
    _isInitialized = true;
}

void OmnaraWalletCheckController::OnApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    OvoLogger::Log(Tag, "OnApplicationPause");
    // Checked again because a wallet may have been installed or removed while the application was
    // in the background.
    HandleWalletChecks();
}

void OmnaraWalletCheckController::HandleWalletChecks() {
    int installed = 0;
    if (Installed(MetamaskPackageNameAndroid, MetamaskLinkiOS)) {
        OvoLogger::Log("Metamask Installed");
        ++installed;
    }
    if (Installed(TrustPackageNameAndroid, TrustLinkiOS)) {
        OvoLogger::Log("Trust Installed");
        ++installed;
    }
    // The count is captured by value, so a delayed answer reports what this check found: 2 or 1
    // gives true, 0 gives false.
    const auto waiting = OmnaraController::SubscribeToInit([installed] {
        OvoLogger::Log(Tag,
                       "Firing AnySupportedWalletInstalled Event With Value:" + std::to_string(installed));
        AnySupportedWalletInstalled.Invoke(installed > 0);
    });
    if (waiting) {
        _waitingAnswers.push_back(*waiting);
    }
}

// Takes back answers still tied to Initialized, so none fires after this controller has ended.
void OmnaraWalletCheckController::Dispose() {
    for (const engine::EventToken& answer : _waitingAnswers) {
        OmnaraController::Initialized.Remove(answer);
    }
    _waitingAnswers.clear();
}

}  // namespace omnara
