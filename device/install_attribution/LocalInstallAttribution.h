#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "device/install_attribution/InstallAttribution.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// The settings record of the stand-in below: how the deferred deep link is answered and what it
// says (by default an install that came by no link).
struct InstallAttributionSettings {
    static constexpr std::string_view SettingsName = "InstallAttribution";
    StandInAnswers deferredDeeplink;
    DeferredDeeplinkData deferredDeeplinkData{{"clicked_tenjin_link", "false"}, {"is_first_session", "true"}};
    QUENDLE_JSON_FIELDS(InstallAttributionSettings, deferredDeeplink, deferredDeeplinkData)
};

// The install-attribution service of this build. An instance is made once per API key of the
// service's form; any other key gets none, with a warning. An instance sends nothing until the
// player has opted in: a connect before is refused. The deferred deep link and transactions need
// a connected instance; the deep link is answered on the main thread after its script (a call
// scripted to fail, or one that never answers, gets no answer, as the service's callback then
// never comes), with the scripted data. A transaction is refused without a product id, a currency
// of three capital letters, a quantity of at least 1, a unit price of at least 0, the purchase
// data or the signature. Calls are recorded, stamped, in device/install_attribution.jsonl: the
// instance by its number, never the key; the deep link's data by its keys; the purchase data and
// signature by their sizes.
class LocalInstallAttribution final : public InstallAttribution {
public:
    explicit LocalInstallAttribution(InstallAttributionSettings settings = {});
    ~LocalInstallAttribution() override;

    InstallAttributionInstance* GetInstance(const std::string& apiKey) override;

    void ScriptDeferredDeeplink(StandInAnswers answers, DeferredDeeplinkData data);
    const CallRecord& Record() const { return _record; }

private:
    class Instance;

    InstallAttributionSettings _settings;
    ScriptedCalls _deferredDeeplink;
    CallRecord _record{"install_attribution", CallRecord::Stamps::ServiceAndTime};
    std::map<std::string, std::unique_ptr<Instance>> _instances;
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device
