#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "framework/core/ConsentTypes.h"
#include "framework/core/IntegrationEvents.h"

namespace norvo {
class IABTestingManager;
class IConsentManager;
}  // namespace norvo

namespace NorvoExternals::NorvoAutoQuality {

// The framework modules the component works with; by default those of the framework host.
struct AdaptiveQualityModules final {
    norvo::IABTestingManager* abTesting = nullptr;
    norvo::IConsentManager* consent = nullptr;
    norvo::IntegrationEvents* events = nullptr;

    static AdaptiveQualityModules FromHost();
    bool Complete() const { return abTesting != nullptr && consent != nullptr && events != nullptr; }
};

// Measures the real frame rate and, from 5 s of game time after a consent is applied, moves the
// engine's quality level one step every 10 s of game time (down below the lower limit, up above
// the upper one) until the rate settles, the level can go no further or it flickers; then it
// reports the outcome and removes its object. The level in force is saved whenever the component
// is disabled or destroyed and applied at the next start. One adaptation run at a time: a consent
// applied during a run changes nothing.
class AdaptiveQualitySettings final : public engine::Component {
public:
    static constexpr const char* NORVO_LOG = "[Norvo_Quality_Adjustment]";
    static constexpr const char* NORVO_QUALITY_INCREASED_EVENT_NAME = "Quality_Increased";
    static constexpr const char* NORVO_QUALITY_DECREASED_EVENT_NAME = "Quality_Decreased";
    static constexpr const char* NORVO_QUALITY_STABLE_EVENT_NAME = "Quality_Stable";

    using Parameters = std::vector<norvo::IntegrationEvents::CustomEventParameter>;

    // Set before the first frame to work without the host (otherwise taken from it at start).
    AdaptiveQualityModules modules;

    float _timeIntervalToAdaptQualitySettings = 10;
    float _lowerFPSThreshold = 35;
    float _upperFPSThreshold = 55;
    std::string _preferencesKey = "QualityLevel";
    int _numberOfDataPoints = 0;
    float _currentAverageFps = 0;
    int _stability = 0;
    bool _lastMovementWasDown = false;
    int _flickering = 0;
    float _firstAverageFps = 0;
    bool _firstTime = true;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateCumulativeAverageFPS(float newFPS);
    void SendQualityEvent(const std::string& eventId, const Parameters& parameters) const;
    bool Adapting() const { return _adapting; }

private:
    engine::Routine StartUp();
    void OnConsentApplied(norvo::ConsentChangeReason reason, norvo::ConsentApplicability applicability,
                          bool analyticsConsent, bool adConsent);
    engine::Routine BeginQualityAdjustment();
    engine::Routine AdaptQuality();
    // True when the decision ended the run.
    bool Decide();
    void ResetAverage();
    void SetFirstAverageFPS();
    void DecreaseQuality();
    void IncreaseQuality();
    void SendChange(const char* eventId, float average, const std::string& from, const std::string& to) const;
    void End(const std::string& line, const std::string& reason);
    Parameters GetStableEventListParams(const std::string& reason) const;
    void SaveLevel() const;

    engine::EventToken _consentListener;
    bool _subscribed = false;
    bool _fromHost = false;
    bool _adapting = false;
    bool _ended = false;
};

}  // namespace NorvoExternals::NorvoAutoQuality
