#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"
#include "device/wallet_app/WalletApp.h"
#include "engine/json/JsonFields.h"

namespace device {

// The settings record of the stand-in below: how the player answers a connect request in the
// wallet app. `sessionRequests` times the answer (delaySeconds), refuses the first ones
// (failFirst) or leaves every request unanswered (neverAnswer); `approve` false refuses all.
// An approved session names `accounts` (none, as a faulty wallet may) on `chainId`, and the wallet
// ends it by itself
// `disconnectAfterSeconds` later (0: never).
struct WalletAppSettings {
    static constexpr std::string_view SettingsName = "WalletApp";

    std::string name = "Local Wallet";
    bool approve = true;
    std::vector<std::string> accounts;
    int chainId = 137;
    int networkId = 137;
    StandInAnswers sessionRequests;
    double disconnectAfterSeconds = 0.0;
    // The CAs trusted for a wss bridge (empty: the system store).
    std::string caFile;

    QUENDLE_JSON_FIELDS(WalletAppSettings, name, approve, accounts, chainId, networkId, sessionRequests,
                        disconnectAfterSeconds, caFile)
};

// What the wallet app does with one session request, as its script says.
struct WalletAppPlan {
    enum class Kind { Approve, Reject, Ignore };
    Kind kind = Kind::Ignore;
    double delaySeconds = 0.0;
    // Set only for an approval that the wallet ends later.
    double disconnectAfterSeconds = 0.0;

    // The answer to the request of this ordinal (1 for the first); counts it.
    static WalletAppPlan For(const WalletAppSettings& settings, ScriptedCalls& calls);
};

// The wallet app on this machine. A deep link's connect request makes it join the request's
// bridge over a WebSocket, take the sealed session request from the handshake topic and answer
// it as the run's WalletApp record scripts, on the requester's topic. Calls are recorded in
// device/wallet_app.jsonl, without the link, its key or the accounts. Main thread.
class LocalWalletApp final : public WalletApp {
public:
    explicit LocalWalletApp(WalletAppSettings settings);
    // The run's WalletApp record.
    LocalWalletApp();
    ~LocalWalletApp() override;

    void OpenDeepLink(const std::string& uri) override;
    const CallRecord& Record() const { return _record; }
    // Sessions whose bridge connection is still held.
    int OpenSessions() const;

    class Session;

private:
    WalletAppSettings _settings;
    ScriptedCalls _requests;
    CallRecord _record{"wallet_app", CallRecord::Stamps::ServiceAndTime};
    std::vector<std::shared_ptr<Session>> _sessions;
    AnswerScheduler _scheduler;
};

}  // namespace device
