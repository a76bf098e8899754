#pragma once

#include "framework/core/ABTestingAdapter.h"

namespace norvo {

// The adapter over the engine's remote settings (engine::RemoteSettings::Current): each read is
// the engine's setting with the caller's default. Never ready; it has no keys to list.
class EngineABTestingAdapter final : public ABTestingAdapter {
public:
    int GetInt(std::string_view key, int defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    std::string GetString(std::string_view key, const std::string& defaultValue) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
};

}  // namespace norvo
