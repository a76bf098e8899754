#pragma once

#include <memory>

#include "engine/event/EventToken.h"
#include "framework/core/ABTestingAdapter.h"

namespace norvo {

class ModuleSettings;
class SDKInitializationStep;

// The adapter over the remote-configuration service of the run (device::RemoteConfig::Current):
// every read asks the service, and a value it cannot read as the asked type is a warning and the
// caller's default. It is ready once the module's step (the remote-configuration step) finishes.
class FirebaseABTestingAdapter final : public ABTestingAdapter {
public:
    // The settings that own the adapter, whose module step it waits for.
    explicit FirebaseABTestingAdapter(const ModuleSettings& owner) : _owner(owner) {}
    ~FirebaseABTestingAdapter() override;
    FirebaseABTestingAdapter(const FirebaseABTestingAdapter&) = delete;
    FirebaseABTestingAdapter& operator=(const FirebaseABTestingAdapter&) = delete;

    void Initialize() override;
    int GetInt(std::string_view key, int defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    std::string GetString(std::string_view key, const std::string& defaultValue) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
    // {"fetched": {...}, "default": {...}}, indented: the keys whose value is the in-app default
    // apart from the others.
    std::string GetKeysJSON() override;

private:
    void StopListening();

    const ModuleSettings& _owner;
    std::weak_ptr<SDKInitializationStep> _step;
    engine::EventToken _listener;
};

}  // namespace norvo
