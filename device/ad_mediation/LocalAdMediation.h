#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "device/ad_mediation/AdMediation.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// How the stand-in serves one ad unit: each load answers after `load.delaySeconds` (the first
// `load.failFirst` loads find no fill; `neverAnswer` never answers); each paid impression comes
// from `network` at `placement` for `revenue` US dollars; at a show the user does `userAction`
// ("watch", "closeEarly", "click" or "displayFails"); `readinessFails` makes the readiness call
// throw.
struct AdUnitScript {
    std::string adUnitId;
    StandInAnswers load;
    std::string network = "StandInNetwork";
    std::string placement;
    double revenue = 0.001;
    std::string userAction = "watch";
    bool readinessFails = false;
    QUENDLE_JSON_FIELDS(AdUnitScript, adUnitId, load, network, placement, revenue, userAction, readinessFails)
};

// The settings record of the stand-in below; a unit not listed fills at once and is watched.
struct AdMediationSettings {
    static constexpr std::string_view SettingsName = "AdMediation";
    StandInAnswers initialize;
    std::string countryCode = "US";
    std::string consentDialogState = "Unknown";
    std::vector<AdUnitScript> adUnits;
    QUENDLE_JSON_FIELDS(AdMediationSettings, initialize, countryCode, consentDialogState, adUnits)
};

// The ad-mediation SDK of this build. InitializeSdk reports SdkInitialized on the main thread
// after its scripted delay with the configured country and consent-dialog state; without an SDK
// key, or for a call scripted to fail, it logs an error and never reports, as the SDK does. Loads,
// shows and banners answer on the stand-in's own threads as their unit's script says; a unit is
// ready only after a load and until it is shown. Calls are recorded in device/ad_mediation.jsonl,
// the key and the user id only as whether one is set.
class LocalAdMediation final : public AdMediation {
public:
    explicit LocalAdMediation(AdMediationSettings settings = {});

    void SetUserId(std::string userId) override;
    void SetVerboseLogging(bool verbose) override;
    void SetSdkKey(std::string sdkKey) override;
    engine::Event<const SdkConfiguration&>& SdkInitialized() override { return _sdkInitialized; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const std::string& color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    float GetAdaptiveBannerHeight(float width) const override;
    void SetTargetingKeywords(std::vector<std::string> keywords) override;
    AdMediationCallbacks& Callbacks() override { return _callbacks; }

    void ScriptInitialize(StandInAnswers answers) { _initialize.Script(answers); }
    // Replaces the unit's script and restarts its count of loads.
    void ScriptUnit(AdUnitScript script);
    const CallRecord& Record() const { return _record; }
    const std::string& UserId() const { return _userId; }

private:
    enum class Kind { Interstitial, Rewarded, Banner };
    struct Unit {
        AdUnitScript script;
        ScriptedCalls loads;
        bool ready = false;
    };

    static std::string_view Name(Kind kind);
    Unit& UnitOf(const std::string& adUnitId);
    AdInfo InfoOf(const Unit& unit) const;
    void Load(Kind kind, const std::string& adUnitId);
    bool IsReady(Kind kind, const std::string& adUnitId);
    void Show(Kind kind, const std::string& adUnitId);
    void Answer(Kind kind, const std::string& adUnitId, const AdInfo& info, bool filled);
    void Watch(Kind kind, const std::string& adUnitId, const AdInfo& info, const std::string& action);

    AdMediationSettings _settings;
    ScriptedCalls _initialize;
    CallRecord _record{"ad_mediation"};
    engine::Event<const SdkConfiguration&> _sdkInitialized;
    AdMediationCallbacks _callbacks;
    std::string _sdkKey;
    std::string _userId;
    bool _initialized = false;
    mutable std::mutex _mutex;
    std::map<std::string, Unit> _units;
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device
