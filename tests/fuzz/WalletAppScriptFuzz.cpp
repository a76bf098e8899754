// The settings file's `WalletApp` section read for device::LocalWalletApp, which scripts how the
// player answers a connect request in the wallet app. A member the loader refuses changes nothing
// of the record; a record that loads answers each request as scripted: none when it never
// answers, a refusal for the first failFirst ones or when it does not approve, else an approval after its
// delay, which the wallet ends later only when told to; and the record of calls holds neither the link nor
// its key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "device/wallet_app/LocalWalletApp.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"
#include "tests/fuzz/SettingsSection.h"

namespace {

using device::WalletAppPlan;

constexpr const char* Link =
    "wc:00000000-0000-4000-8000-000000000000@1?bridge=http%3A%2F%2F256.0.0.1&key="
    "0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0";

engine::Engine& Engine() {
    static engine::Engine engine;
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::ScratchFolder folder("wallet_app_script");
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(folder.Path());
    (void)Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto settings = fuzz::ReadSettingsSection<device::WalletAppSettings>(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!settings) {
        return 0;
    }
    device::ScriptedCalls calls(settings->sessionRequests);
    for (int request = 1; request <= 3; ++request) {
        const WalletAppPlan plan = WalletAppPlan::For(*settings, calls);
        WalletAppPlan::Kind expected = WalletAppPlan::Kind::Approve;
        if (settings->sessionRequests.neverAnswer) {
            expected = WalletAppPlan::Kind::Ignore;
        } else if (request <= settings->sessionRequests.failFirst || !settings->approve ||
                   settings->accounts.empty()) {
            expected = WalletAppPlan::Kind::Reject;
        }
        FUZZ_CHECK(plan.kind == expected, "request " + std::to_string(request) + " not answered as scripted");
        FUZZ_CHECK(plan.kind == WalletAppPlan::Kind::Ignore ||
                       plan.delaySeconds == settings->sessionRequests.delaySeconds,
                   "the answer's delay is not the script's");
        FUZZ_CHECK(plan.disconnectAfterSeconds == 0.0 ||
                       (plan.kind == WalletAppPlan::Kind::Approve &&
                        plan.disconnectAfterSeconds == settings->disconnectAfterSeconds),
                   "a wallet leaves a session it was not scripted to leave");
    }

    std::filesystem::remove(engine::Files::DataFolder() / "device" / "wallet_app.jsonl");
    {
        device::LocalWalletApp app(*settings);
        app.OpenDeepLink(Link);
        app.OpenDeepLink(std::string(Link).substr(0, 40));
        Engine().StepFrames(2);
        for (const auto& call : app.Record().Calls()) {
            const std::string line = call.dump();
            FUZZ_CHECK(line.find("wc:") == std::string::npos && line.find("0f1e2d3c") == std::string::npos,
                       "the record holds the link: " + line);
        }
    }
    return 0;
}
