#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace norvo {

// One declared configuration key of the A/B module with its id. The conversions turn the
// variant's default value into the other types; false maps to -1, not 0.
class ABVariantObject {
public:
    virtual ~ABVariantObject() = default;

    int VariantID() const { return _variantID; }
    void SetVariantID(int id) { _variantID = id; }
    const std::string& VariantKey() const { return _variantKey; }
    void SetVariantKey(std::string key) { _variantKey = std::move(key); }

    virtual std::string ToStringVariant() const { return {}; }
    virtual int ToIntVariant() const { return 0; }
    virtual bool ToBooleanVariant() const { return false; }
    virtual float ToFloatVariant() const { return 0.0f; }
    virtual std::int64_t ToLongVariant() const { return 0; }

protected:
    ABVariantObject() = default;
    ABVariantObject(int id, std::string key) : _variantID(id), _variantKey(std::move(key)) {}

private:
    int _variantID = 0;
    std::string _variantKey;
};

// A variant with a default value of one type.
template <class T>
class ABVariant : public ABVariantObject {
public:
    using Value = T;

    ABVariant() = default;
    ABVariant(int id, std::string key, T defaultValue)
        : ABVariantObject(id, std::move(key)), _defaultValue(std::move(defaultValue)) {}

    const T& DefaultValue() const { return _defaultValue; }
    void SetDefaultValue(T value) { _defaultValue = std::move(value); }

private:
    T _defaultValue{};
};

class ABVariantBool final : public ABVariant<bool> {
public:
    using ABVariant::ABVariant;
    std::string ToStringVariant() const override;
    int ToIntVariant() const override;
    bool ToBooleanVariant() const override;
    float ToFloatVariant() const override;
    std::int64_t ToLongVariant() const override;
};

class ABVariantInt final : public ABVariant<int> {
public:
    using ABVariant::ABVariant;
    std::string ToStringVariant() const override;
    int ToIntVariant() const override;
    bool ToBooleanVariant() const override;
    float ToFloatVariant() const override;
    std::int64_t ToLongVariant() const override;
};

class ABVariantLong final : public ABVariant<std::int64_t> {
public:
    using ABVariant::ABVariant;
    std::string ToStringVariant() const override;
    // The low 32 bits.
    int ToIntVariant() const override;
    bool ToBooleanVariant() const override;
    float ToFloatVariant() const override;
    std::int64_t ToLongVariant() const override;
};

class ABVariantFloat final : public ABVariant<float> {
public:
    using ABVariant::ABVariant;
    std::string ToStringVariant() const override;
    // Rounded up: 2.1 gives 3, -2.9 gives -2.
    int ToIntVariant() const override;
    bool ToBooleanVariant() const override;
    float ToFloatVariant() const override;
    std::int64_t ToLongVariant() const override;
};

// Readings of the text give 0 (false) when the text does not hold the type.
class ABVariantString final : public ABVariant<std::string> {
public:
    using ABVariant::ABVariant;
    std::string ToStringVariant() const override;
    int ToIntVariant() const override;
    // "true" or "false" in any case.
    bool ToBooleanVariant() const override;
    float ToFloatVariant() const override;
    std::int64_t ToLongVariant() const override;
};

// The low 32 bits of a 64-bit value, as a signed int.
int LowBits(std::int64_t value);

}  // namespace norvo
