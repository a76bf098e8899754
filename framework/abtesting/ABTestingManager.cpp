/*
 * Answers typed configuration lookups by layering an adapter's values and ML overrides over
 * declared defaults. Initialize fills one cache per value type and then waits for the module's
 * initialization step; when that fires, OnModulesLoaded reads the override sets through the same
 * lookups and announces readiness. The public getters share one template, so the order of
 * precedence is decided in a single place. The active override set is a pointer into the map of
 * sets and has to be kept in step with it.
 */
#include "framework/abtesting/ABTestingManager.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/abtesting/ABTestingAdapters.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {
namespace {

// Passed to the constructor as a function and called at each lookup, so a change in the host's
// config takes effect without a new Initialize. No host counts as off.
bool HostSwitch() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr && host->NorvoGlobalConfig().abTestingEnabled;
}

}  // namespace

std::string_view ToString(MLConfigKeys key) {
    switch (key) {
        case MLConfigKeys::Default:
            return "Default";
        case MLConfigKeys::AdToleratorTrue:
            return "AdToleratorTrue";
        case MLConfigKeys::AdToleratorFalse:
            return "AdToleratorFalse";
    }
    return "Default";
}

ABTestingManager::ABTestingManager() : _abTestingEnabled(HostSwitch) {
    // The Default set exists from the start, so Initialize can select it before any remote value
    // has arrived.
    _possibleOverrideSets.emplace(MLConfigKeys::Default, OverrideSet{});
}

ABTestingManager::~ABTestingManager() {
    // The listener captures this object, so it must not outlive it in the step.
    StopWaitingForStep();
}

// The step is held weakly: if it is already gone there is nothing to remove. Resetting the pointer
// makes a repeated call harmless.
void ABTestingManager::StopWaitingForStep() {
    if (auto step = _step.lock()) {
        step->Initialized().Remove(_stepListener);
    }
    _step.reset();
}

// The defaults go in first and emplace doesn't replace, so a key declared in both lists keeps the
// variant from the defaults. Clearing first lets Initialize run again with other settings.
template <class TVariant>
void ABTestingManager::Fill(Cache<TVariant>& cache, const std::vector<TVariant>& defaults,
                            const std::vector<TVariant>& experiment, std::string_view typeName) {
    cache.clear();
    for (const auto* list : {&defaults, &experiment}) {
        for (const TVariant& variant : *list) {
            if (!cache.emplace(variant.VariantKey(), variant).second) {
                // A second declaration would otherwise stop the module midway.
                engine::Log::Error("[AB TESTING] " + std::string(typeName) + " variant key " +
                                   variant.VariantKey() +
                                   " is declared twice; the first declaration is kept");
            }
        }
    }
}

void ABTestingManager::Initialize(std::shared_ptr<IABTestingSettings> settings) {
    ModuleBase::Initialize(settings);
    engine::Log::Info("[AB TESTING] AB Testing Manager Initialize");
    SetMLOverrides(MLConfigKeys::Default);
    if (settings) {
        // An adapter supplied by the settings wins. The name is used only when there is none and
        // the settings are module settings; otherwise the adapter stays null and the declared
        // defaults answer.
        _adapter = settings->ABtestingAdapter();
        // The settings of the framework's assets are module settings, holding the module step.
        if (const auto* owner = dynamic_cast<const ModuleSettings*>(settings.get()); !_adapter && owner) {
            _adapter = MakeABTestingAdapter(settings->AdapterName(), *owner);
        }
        Fill(_boolCache, settings->DefaultBoolVariants(), settings->BoolVariants(), "Bool");
        Fill(_floatCache, settings->DefaultFloatVariants(), settings->FloatVariants(), "Float");
        Fill(_intCache, settings->DefaultIntVariants(), settings->IntVariants(), "Int");
        Fill(_longCache, settings->DefaultLongVariants(), settings->LongVariants(), "Long");
        Fill(_stringCache, settings->DefaultStringVariants(), settings->StringVariants(), "String");
        if (_abTestingEnabled() && _adapter) {
            _adapter->Initialize();
        }
    }
    // Drops the listener of an earlier Initialize before adding a new one, so one manager doesn't
    // listen twice.
    StopWaitingForStep();
    if (std::shared_ptr<SDKInitializationStep> step = GetInitializationStep()) {
        _step = step;
        _stepListener = step->Initialized().Add([this] { OnModulesLoaded(); });
    } else {
        engine::Log::Error("[AB TESTING] The module has no step to wait for; it never becomes ready");
    }
}

// Runs its work once: the flag stops a later step from parsing the sets and raising the events
// again.
void ABTestingManager::OnModulesLoaded() {
    StopWaitingForStep();
    if (_ready) {
        return;
    }
    _ready = true;
    _useMLConfigs = GetBool("useMLConfigs");
    // These lookups need the caches from Initialize. An undeclared key logs a warning and hands
    // Parse an empty string.
    _possibleOverrideSets[MLConfigKeys::AdToleratorTrue] = OverrideSet::Parse(GetString("mlAdToleratorTrue"));
    _possibleOverrideSets[MLConfigKeys::AdToleratorFalse] =
        OverrideSet::Parse(GetString("mlAdToleratorFalse"));
    // The active set may have been one of these: it points at the new one.
    _overrideDictionary = &_possibleOverrideSets.at(_currentMLConfigOverride);
    engine::Log::Info("Override sets are ready.");
    // Raised after the sets are stored, so a listener can already switch to either of them.
    _remoteConfigsFetched.Invoke();
    CompleteInitialization();
}

// An unknown key gives a zero or empty value, a disabled module the declared default. Otherwise
// the adapter is asked, and an override for the key beats its answer. With default 3, remote 5 and
// override 7 the result is 7; it is 5 if the override can't be converted and 3 if the module is
// off.
template <class TVariant, class Ask, class Convert>
typename TVariant::Value ABTestingManager::Get(const Cache<TVariant>& cache, std::string_view key,
                                               std::string_view typeName, Ask ask, Convert convert) {
    const auto it = cache.find(key);
    if (it == cache.end()) {
        engine::Log::Warning("[AB TESTING] " + std::string(typeName) +
                             " variant key not found for AB Testing: " + std::string(key));
        return {};
    }
    const auto& defaultValue = it->second.DefaultValue();
    if (!_abTestingEnabled()) {
        return defaultValue;
    }
    // The default goes along with the question, so the adapter has something to return when it
    // knows no value.
    auto remote = _adapter ? ask(*_adapter, key, defaultValue) : defaultValue;
    const NorvoConfigValue* override =
        _useMLConfigs && _overrideDictionary != nullptr ? _overrideDictionary->Find(key) : nullptr;
    if (override == nullptr) {
        return remote;
    }
    engine::Log::Info("[AB Testing Manager] Using ML override for " + std::string(key) + " : " +
                      override->StringValue());
    // Overrides are converted only when used, so one bad value spoils its own key and not the
    // whole set.
    try {
        return convert(*override);
    } catch (const std::exception& error) {
        engine::Log::Error("ML override value for " + std::string(key) +
                           " key can not be used.\n Exception: " + error.what());
        return remote;
    }
}

bool ABTestingManager::GetBool(std::string_view key) {
    return Get(
        _boolCache, key, "Bool",
        [](ABTestingAdapter& a, std::string_view k, bool d) { return a.GetBool(k, d); },
        [](const NorvoConfigValue& v) { return v.BooleanValue(); });
}

float ABTestingManager::GetFloat(std::string_view key) {
    return Get(
        _floatCache, key, "Float",
        [](ABTestingAdapter& a, std::string_view k, float d) { return a.GetFloat(k, d); },
        [](const NorvoConfigValue& v) { return static_cast<float>(v.DoubleValue()); });
}

int ABTestingManager::GetInt(std::string_view key) {
    return Get(
        _intCache, key, "Int", [](ABTestingAdapter& a, std::string_view k, int d) { return a.GetInt(k, d); },
        [](const NorvoConfigValue& v) { return LowBits(v.LongValue()); });
}

std::int64_t ABTestingManager::GetLong(std::string_view key) {
    return Get(
        _longCache, key, "Long",
        [](ABTestingAdapter& a, std::string_view k, std::int64_t d) { return a.GetLong(k, d); },
        [](const NorvoConfigValue& v) { return v.LongValue(); });
}

std::string ABTestingManager::GetString(std::string_view key) {
    return Get(
        _stringCache, key, "String",
        [](ABTestingAdapter& a, std::string_view k, const std::string& d) { return a.GetString(k, d); },
        [](const NorvoConfigValue& v) { return v.StringValue(); });
}

// Returns true only when the active set changes. False covers both a set that is already active
// and one that isn't available yet.
bool ABTestingManager::SetMLOverrides(MLConfigKeys key) {
    // The null check lets the first selection through even if the current key already matches.
    if (_overrideDictionary != nullptr && key == _currentMLConfigOverride) {
        return false;
    }
    const auto it = _possibleOverrideSets.find(key);
    if (it == _possibleOverrideSets.end()) {
        // The sets arrive when the module becomes ready; until then only Default exists.
        engine::Log::Warning("[AB Testing Manager] The override set " + std::string(ToString(key)) +
                             " is not ready yet; the ML overrides stay " +
                             std::string(ToString(_currentMLConfigOverride)));
        return false;
    }
    _overrideDictionary = &it->second;
    _currentMLConfigOverride = key;
    engine::Log::Info("[AB Testing Manager] Changed ML overrides to " + std::string(ToString(key)));
    return true;
}

// Gives an empty string, which isn't valid JSON, while there is no adapter.
std::string ABTestingManager::GetRemoteConfigJSON() {
    return _adapter ? _adapter->GetKeysJSON() : std::string();
}

void ABTestingManager::OnApplicationPause(bool pause) {
    // Pauses that come before Initialize has provided settings, or while the module is off, don't
    // reach the adapter.
    if (GetSettings() && _abTestingEnabled()) {
        engine::Log::Info("[AB TESTING] AB Testing Manager Paused");
        if (_adapter) {
            _adapter->OnApplicationPause(pause);
        }
    }
}

}  // namespace norvo
