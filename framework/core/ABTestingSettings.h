/*
 * Describes the A/B module's settings in two forms: a plain asset struct with JSON fields, and a
 * settings object read through IABTestingSettings. Apply carries data from the first to the
 * second, turning entries into typed variants; the setters can then replace single lists. Defaults
 * and experiments stay in separate lists per type until a Get method combines them into a map. The
 * asset gives the adapter by name only, while the object itself arrives through
 * SetABtestingAdapter.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/core/ABVariantExport.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/ModuleContext.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The A/B testing module's key and contexts, for the framework's module factory and installers.
struct ABTestingModule : BaseModuleContext {
    // Has the same text as ABTestingManager::ModuleKey; changing only one would give the settings
    // and the module different keys.
    static constexpr std::string_view ModuleKey = "ab-testing-module";
};

// One declared key with its default, as the settings asset states it.
template <class T>
struct ABVariantEntry {
    int _variantID = 0;
    std::string _variantKey;
    // The braces make an entry without a value start as false, zero or empty text instead of an
    // indeterminate value.
    T _defaultValue{};

    QUENDLE_JSON_FIELDS(ABVariantEntry, _variantID, _variantKey, _defaultValue)
};

// The A/B module's settings asset as its installer holds it (assets/config/ABTestingSettings.json):
// the adapter by its class name ("FirebaseABTestingAdapter", "EngineABTestingAdapter" or
// "ABTestingAdapter"), then the default and the experiment lists of each type.
struct ABTestingSettingsAsset {
    // ABTestingSettings takes its own SettingsName from here, so the two cannot differ.
    static constexpr std::string_view SettingsName = "ABTestingSettings";

    std::vector<std::string> contextKeys{"Base"};
    std::string _moduleInitializationStep;
    // Apply copies this as it is, so leaving it unset also replaces the ABTestingAdapter name that
    // the settings start with.
    std::string abtestingAdapter;
    std::vector<ABVariantEntry<bool>> _defaultBoolVariants;
    std::vector<ABVariantEntry<float>> _defaultFloatVariants;
    std::vector<ABVariantEntry<int>> _defaultIntVariants;
    std::vector<ABVariantEntry<std::string>> _defaultStringVariants;
    std::vector<ABVariantEntry<std::int64_t>> _defaultLongVariants;
    // The experiment lists start here. A key that is also in the default list of the same type is
    // logged as an error by GetAllValues, and the experiment's value goes before the default.
    std::vector<ABVariantEntry<bool>> _boolVariants;
    std::vector<ABVariantEntry<float>> _floatVariants;
    std::vector<ABVariantEntry<int>> _intVariants;
    std::vector<ABVariantEntry<std::string>> _stringVariants;
    std::vector<ABVariantEntry<std::int64_t>> _longVariants;

    QUENDLE_JSON_FIELDS(ABTestingSettingsAsset, contextKeys, _moduleInitializationStep, abtestingAdapter,
                        _defaultBoolVariants, _defaultFloatVariants, _defaultIntVariants,
                        _defaultStringVariants, _defaultLongVariants, _boolVariants, _floatVariants,
                        _intVariants, _stringVariants, _longVariants)
};

// The getters hand out references to the lists held here. Apply and the setters replace their
// contents, so a reader must not keep a pointer to a single variant across such a call.
class ABTestingSettings final : public ModuleSettings, public IABTestingSettings {
public:
    static constexpr std::string_view SettingsName = ABTestingSettingsAsset::SettingsName;
    using Asset = ABTestingSettingsAsset;

    ABTestingSettings() = default;
    // With the copy operations declared as deleted there are no implicit moves either, so
    // references from the getters stay tied to one object.
    ABTestingSettings(const ABTestingSettings&) = delete;
    ABTestingSettings& operator=(const ABTestingSettings&) = delete;

    // Takes the asset's lists and the name of its adapter, which the module makes.
    void Apply(const Asset& asset);

    const std::string& AdapterName() const override { return _adapterName; }
    // Null until SetABtestingAdapter supplies one; Apply stores only the name.
    const std::shared_ptr<ABTestingAdapter>& ABtestingAdapter() const override { return _abtestingAdapter; }
    const std::vector<ABVariantBool>& BoolVariants() const override { return _boolVariants; }
    const std::vector<ABVariantFloat>& FloatVariants() const override { return _floatVariants; }
    const std::vector<ABVariantInt>& IntVariants() const override { return _intVariants; }
    const std::vector<ABVariantString>& StringVariants() const override { return _stringVariants; }
    const std::vector<ABVariantLong>& LongVariants() const override { return _longVariants; }
    const std::vector<ABVariantBool>& DefaultBoolVariants() const override { return _defaultBoolVariants; }
    const std::vector<ABVariantFloat>& DefaultFloatVariants() const override { return _defaultFloatVariants; }
    const std::vector<ABVariantInt>& DefaultIntVariants() const override { return _defaultIntVariants; }
    const std::vector<ABVariantString>& DefaultStringVariants() const override {
        return _defaultStringVariants;
    }
    const std::vector<ABVariantLong>& DefaultLongVariants() const override { return _defaultLongVariants; }
    // A key declared twice takes its last value, with the types taken in the order bool, float,
    // int, string, long.
    ABValueMap GetAllDefaultValues() const override;
    ABValueMap GetAllCustomValues() const override;
    // Goes type by type, experiments before defaults, and keeps the first value of a key. A bool
    // default therefore beats a float experiment of the same key, since bools are joined first.
    ABValueMap GetAllValues() const override;

    // Takes this adapter in place of the one the asset names.
    void SetABtestingAdapter(std::shared_ptr<ABTestingAdapter> adapter) {
        _abtestingAdapter = std::move(adapter);
    }
    // Replaces the whole list rather than merging. Maps returned earlier keep their old values;
    // the next GetAllValues call reads the new list.
    void SetBoolVariants(std::vector<ABVariantBool> variants) { _boolVariants = std::move(variants); }
    void SetFloatVariants(std::vector<ABVariantFloat> variants) { _floatVariants = std::move(variants); }
    void SetIntVariants(std::vector<ABVariantInt> variants) { _intVariants = std::move(variants); }
    void SetStringVariants(std::vector<ABVariantString> variants) { _stringVariants = std::move(variants); }
    void SetLongVariants(std::vector<ABVariantLong> variants) { _longVariants = std::move(variants); }
    void SetDefaultBoolVariants(std::vector<ABVariantBool> variants) {
        _defaultBoolVariants = std::move(variants);
    }
    void SetDefaultFloatVariants(std::vector<ABVariantFloat> variants) {
        _defaultFloatVariants = std::move(variants);
    }
    void SetDefaultIntVariants(std::vector<ABVariantInt> variants) {
        _defaultIntVariants = std::move(variants);
    }
    void SetDefaultStringVariants(std::vector<ABVariantString> variants) {
        _defaultStringVariants = std::move(variants);
    }
    void SetDefaultLongVariants(std::vector<ABVariantLong> variants) {
        _defaultLongVariants = std::move(variants);
    }

    // One record per variant of the default lists (bool, float, int, long, string) with its type
    // and its default as invariant text.
    AllVariantsJsonWrapper GetDefaultVariantsWrapper() const;

private:
    // Holds until Apply stores the asset's name.
    std::string _adapterName = "ABTestingAdapter";
    std::shared_ptr<ABTestingAdapter> _abtestingAdapter;
    std::vector<ABVariantBool> _defaultBoolVariants;
    std::vector<ABVariantFloat> _defaultFloatVariants;
    std::vector<ABVariantInt> _defaultIntVariants;
    std::vector<ABVariantString> _defaultStringVariants;
    std::vector<ABVariantLong> _defaultLongVariants;
    std::vector<ABVariantBool> _boolVariants;
    std::vector<ABVariantFloat> _floatVariants;
    std::vector<ABVariantInt> _intVariants;
    std::vector<ABVariantString> _stringVariants;
    std::vector<ABVariantLong> _longVariants;
};

using ABTestingSettingsInstaller =
    ModuleSettingsInstaller<ABTestingSettings, IABTestingSettings, ABTestingModule>;

}  // namespace norvo
