#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "framework/core/ABTestingAdapter.h"
#include "framework/core/ABValueMap.h"
#include "framework/core/ABVariantObject.h"
#include "framework/core/IModule.h"

namespace norvo {

// The override sets of the player-modelling experiment.
enum class MLConfigKeys { Default = 0, AdToleratorTrue = 1, AdToleratorFalse = 2 };

std::string_view ToString(MLConfigKeys key);

// The A/B module's settings asset: its adapter by name, the declared keys with their defaults (the
// default lists and the experiment lists of each type) and the maps of those defaults.
class IABTestingSettings {
public:
    virtual ~IABTestingSettings() = default;

    // The adapter's class name, of which the module makes its adapter.
    virtual const std::string& AdapterName() const = 0;
    // An adapter given in place of the named one; null when the module makes the named one.
    virtual const std::shared_ptr<ABTestingAdapter>& ABtestingAdapter() const = 0;
    virtual const std::vector<ABVariantBool>& BoolVariants() const = 0;
    virtual const std::vector<ABVariantFloat>& FloatVariants() const = 0;
    virtual const std::vector<ABVariantInt>& IntVariants() const = 0;
    virtual const std::vector<ABVariantString>& StringVariants() const = 0;
    virtual const std::vector<ABVariantLong>& LongVariants() const = 0;
    virtual const std::vector<ABVariantBool>& DefaultBoolVariants() const = 0;
    virtual const std::vector<ABVariantFloat>& DefaultFloatVariants() const = 0;
    virtual const std::vector<ABVariantInt>& DefaultIntVariants() const = 0;
    virtual const std::vector<ABVariantString>& DefaultStringVariants() const = 0;
    virtual const std::vector<ABVariantLong>& DefaultLongVariants() const = 0;
    // The default lists in the order bool, float, int, string, long; a key met again overwrites.
    virtual ABValueMap GetAllDefaultValues() const = 0;
    // The same over the experiment lists.
    virtual ABValueMap GetAllCustomValues() const = 0;
    // Per type the experiment list, then the default list; a key met twice is logged as an
    // error and its first value kept.
    virtual ABValueMap GetAllValues() const = 0;
};

// The A/B testing and remote-configuration module: typed values of declared keys, answered by
// the remote-configuration adapter, the declared defaults while A/B testing is off, and the
// active override set of the player-modelling experiment while "useMLConfigs" is on.
class IABTestingManager : public virtual IModule {
public:
    // Raised once, just before InitCompleted.
    virtual engine::Event<>& RemoteConfigsFetched() = 0;

    virtual std::string GetString(std::string_view key) = 0;
    virtual int GetInt(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key) = 0;
    virtual bool GetBool(std::string_view key) = 0;
    virtual std::int64_t GetLong(std::string_view key) = 0;
    // Whether the key is declared for that type; nothing about the remote side.
    virtual bool HasString(std::string_view key) const = 0;
    virtual bool HasInt(std::string_view key) const = 0;
    virtual bool HasFloat(std::string_view key) const = 0;
    virtual bool HasBool(std::string_view key) const = 0;
    virtual bool HasLong(std::string_view key) const = 0;
    // Whether the active override set changed.
    virtual bool SetMLOverrides(MLConfigKeys key) = 0;
    // The adapter's keys as JSON.
    virtual std::string GetRemoteConfigJSON() = 0;
};

}  // namespace norvo
