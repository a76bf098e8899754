#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventToken.h"
#include "framework/abtesting/OverrideSet.h"
#include "framework/core/ABTestingSettings.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// The A/B testing module. Each getter answers a declared key: its declared default while A/B
// testing is off, else the adapter's value (asked on every call), replaced by the active override
// set's entry while "useMLConfigs" read true when the module became ready. The module becomes
// ready when its step (the remote-configuration step) finishes: it reads the switch and the two
// override sets, then raises RemoteConfigsFetched and InitCompleted, once each. Its adapter is
// the one the settings give, else the one they name, made at Initialize.
class ABTestingManager : public ModuleBase<IABTestingSettings>,
                         public IABTestingManager,
                         public ABTestingModule {
public:
    using GlobalSwitch = std::function<bool()>;

    ABTestingManager();
    ~ABTestingManager() override;
    ABTestingManager(const ABTestingManager&) = delete;
    ABTestingManager& operator=(const ABTestingManager&) = delete;

    void Initialize(std::shared_ptr<IABTestingSettings> settings) override;
    void OnApplicationPause(bool pause) override;

    engine::Event<>& RemoteConfigsFetched() override { return _remoteConfigsFetched; }
    std::string GetString(std::string_view key) override;
    int GetInt(std::string_view key) override;
    float GetFloat(std::string_view key) override;
    bool GetBool(std::string_view key) override;
    std::int64_t GetLong(std::string_view key) override;
    bool HasString(std::string_view key) const override { return _stringCache.contains(key); }
    bool HasInt(std::string_view key) const override { return _intCache.contains(key); }
    bool HasFloat(std::string_view key) const override { return _floatCache.contains(key); }
    bool HasBool(std::string_view key) const override { return _boolCache.contains(key); }
    bool HasLong(std::string_view key) const override { return _longCache.contains(key); }
    bool SetMLOverrides(MLConfigKeys key) override;
    std::string GetRemoteConfigJSON() override;

    bool UseMLConfigs() const { return _useMLConfigs; }
    // Where the module reads the global configuration's A/B switch; by default the framework
    // host's, off without a host.
    void SetABTestingSwitch(GlobalSwitch abTestingEnabled) {
        _abTestingEnabled = std::move(abTestingEnabled);
    }

private:
    template <class TVariant>
    using Cache = std::map<std::string, TVariant, std::less<>>;

    template <class TVariant>
    void Fill(Cache<TVariant>& cache, const std::vector<TVariant>& defaults,
              const std::vector<TVariant>& experiment, std::string_view typeName);
    template <class TVariant, class Ask, class Convert>
    typename TVariant::Value Get(const Cache<TVariant>& cache, std::string_view key,
                                 std::string_view typeName, Ask ask, Convert convert);
    void OnModulesLoaded();
    void StopWaitingForStep();

    engine::Event<> _remoteConfigsFetched;
    std::shared_ptr<ABTestingAdapter> _adapter;
    Cache<ABVariantBool> _boolCache;
    Cache<ABVariantFloat> _floatCache;
    Cache<ABVariantInt> _intCache;
    Cache<ABVariantLong> _longCache;
    Cache<ABVariantString> _stringCache;
    const OverrideSet* _overrideDictionary = nullptr;
    MLConfigKeys _currentMLConfigOverride = MLConfigKeys::Default;
    std::map<MLConfigKeys, OverrideSet> _possibleOverrideSets;
    bool _useMLConfigs = false;
    bool _ready = false;
    GlobalSwitch _abTestingEnabled;
    std::weak_ptr<SDKInitializationStep> _step;
    engine::EventToken _stepListener;
};

}  // namespace norvo
