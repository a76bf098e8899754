/*
 * Pairs each declared variant with its type tag and its default value as text, and collects the
 * pairs in one list. Both classes take their content at construction and offer no setters, so an
 * export reads them as a snapshot.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/ABVariantObject.h"

namespace norvo {

enum class ABVariantType { Bool = 0, Integer = 1, String = 2, Float = 3, Long = 4 };

// A declared variant with its type and its default as invariant text, for the export of the
// defaults.
class ABVariantObjectWrapper final {
public:
    // Leaves the variant pointer null, the type Bool and the text empty, so test Variant() before
    // using it on a wrapper made this way.
    ABVariantObjectWrapper() = default;
    ABVariantObjectWrapper(std::shared_ptr<ABVariantObject> variant, ABVariantType variantType,
                           std::string defaultValue)
        : _variant(std::move(variant)), _variantType(variantType), _defaultValue(std::move(defaultValue)) {}

    // Shared ownership: a copy of this pointer keeps the variant alive after the wrapper is gone.
    const std::shared_ptr<ABVariantObject>& Variant() const { return _variant; }
    ABVariantType VariantType() const { return _variantType; }
    const std::string& DefaultValue() const { return _defaultValue; }

private:
    std::shared_ptr<ABVariantObject> _variant;
    ABVariantType _variantType = ABVariantType::Bool;
    std::string _defaultValue;
};

class AllVariantsJsonWrapper final {
public:
    AllVariantsJsonWrapper() = default;
    explicit AllVariantsJsonWrapper(std::vector<ABVariantObjectWrapper> allVariants)
        : _allVariants(std::move(allVariants)) {}

    // The reference lasts only as long as this wrapper; copy the list to keep it longer.
    const std::vector<ABVariantObjectWrapper>& AllVariants() const { return _allVariants; }

private:
    std::vector<ABVariantObjectWrapper> _allVariants;
};

}  // namespace norvo
