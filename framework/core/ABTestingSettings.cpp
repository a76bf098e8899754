/*
 * Turns the settings asset's entry lists into typed variants and builds three maps and an export
 * from them. Apply fills ten lists, five of defaults and five of experiments; the Get methods read
 * them afresh on each call and store nothing. The default and custom maps let a repeated key take
 * its last value, while the joined map keeps the first and logs an error.
 */
#include "framework/core/ABTestingSettings.h"

#include "engine/log/Log.h"

namespace norvo {
namespace {

template <class TVariant, class T>
std::vector<TVariant> Variants(const std::vector<ABVariantEntry<T>>& entries) {
    std::vector<TVariant> variants;
    variants.reserve(entries.size());
    for (const auto& entry : entries) {
        variants.emplace_back(entry._variantID, entry._variantKey, entry._defaultValue);
    }
    return variants;
}

// A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 ends as a=3,
// b=2.
template <class TVariant>
void SetAll(ABValueMap& map, const std::vector<TVariant>& variants) {
    for (const TVariant& variant : variants) {
        map.Set(variant.VariantKey(), variant.DefaultValue());
    }
}

// The comma fold runs left to right, so argument order sets the key order and which type wins a
// key shared between lists.
template <class... Lists>
ABValueMap MapOf(const Lists&... lists) {
    ABValueMap map;
    (SetAll(map, lists), ...);
    return map;
}

// Adds the variants of one type to the joined map; a key already in it is an error.
template <class TVariant>
void Join(ABValueMap& joined, const std::vector<TVariant>& experiment,
          const std::vector<TVariant>& defaults) {
    // Experiments go first so that their value wins: x=5 there and x=1 in the defaults gives 5 and
    // one logged error.
    for (const auto* list : {&experiment, &defaults}) {
        for (const TVariant& variant : *list) {
            // The map is shared by the calls for all types, so a bool x also blocks a later int x.
            if (joined.Find(variant.VariantKey()) != nullptr) {
                engine::Log::Error("[AB TESTING] The key " + variant.VariantKey() +
                                   " is declared more than once; its first value is kept");
                continue;
            }
            joined.Set(variant.VariantKey(), variant.DefaultValue());
        }
    }
}

template <class TVariant>
void Wrap(std::vector<ABVariantObjectWrapper>& wrappers, const std::vector<TVariant>& variants,
          ABVariantType type) {
    for (const TVariant& variant : variants) {
        // The wrapper gets its own copy of the variant, so replacing the settings' list later does
        // not alter the export.
        wrappers.emplace_back(std::make_shared<TVariant>(variant), type, ABValueText(variant.DefaultValue()));
    }
}

}  // namespace

// Replaces every list, even with an empty one, but leaves an adapter set through
// SetABtestingAdapter in place. The asset's contextKeys and _moduleInitializationStep are not read
// here.
void ABTestingSettings::Apply(const Asset& asset) {
    _adapterName = asset.abtestingAdapter;
    _defaultBoolVariants = Variants<ABVariantBool>(asset._defaultBoolVariants);
    _defaultFloatVariants = Variants<ABVariantFloat>(asset._defaultFloatVariants);
    _defaultIntVariants = Variants<ABVariantInt>(asset._defaultIntVariants);
    _defaultStringVariants = Variants<ABVariantString>(asset._defaultStringVariants);
    _defaultLongVariants = Variants<ABVariantLong>(asset._defaultLongVariants);
    _boolVariants = Variants<ABVariantBool>(asset._boolVariants);
    _floatVariants = Variants<ABVariantFloat>(asset._floatVariants);
    _intVariants = Variants<ABVariantInt>(asset._intVariants);
    _stringVariants = Variants<ABVariantString>(asset._stringVariants);
    _longVariants = Variants<ABVariantLong>(asset._longVariants);
}

ABValueMap ABTestingSettings::GetAllDefaultValues() const {
    return MapOf(_defaultBoolVariants, _defaultFloatVariants, _defaultIntVariants, _defaultStringVariants,
                 _defaultLongVariants);
}

ABValueMap ABTestingSettings::GetAllCustomValues() const {
    return MapOf(_boolVariants, _floatVariants, _intVariants, _stringVariants, _longVariants);
}

ABValueMap ABTestingSettings::GetAllValues() const {
    ABValueMap map;
    Join(map, _boolVariants, _defaultBoolVariants);
    Join(map, _floatVariants, _defaultFloatVariants);
    Join(map, _intVariants, _defaultIntVariants);
    Join(map, _stringVariants, _defaultStringVariants);
    Join(map, _longVariants, _defaultLongVariants);
    return map;
}

AllVariantsJsonWrapper ABTestingSettings::GetDefaultVariantsWrapper() const {
    std::vector<ABVariantObjectWrapper> wrappers;
    Wrap(wrappers, _defaultBoolVariants, ABVariantType::Bool);
    Wrap(wrappers, _defaultFloatVariants, ABVariantType::Float);
    Wrap(wrappers, _defaultIntVariants, ABVariantType::Integer);
    Wrap(wrappers, _defaultLongVariants, ABVariantType::Long);
    Wrap(wrappers, _defaultStringVariants, ABVariantType::String);
    return AllVariantsJsonWrapper(std::move(wrappers));
}

}  // namespace norvo
