#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsAsset.h"

namespace norvo {

// A text usable as a template argument.
template <std::size_t N>
struct FixedName {
    char text[N];
    constexpr FixedName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT: made from literals
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// The settings asset of a module that holds nothing beyond its module step: named after the
// settings class, with the context key its installer binds for when the asset names none.
template <class TISettings, FixedName Name, FixedName DefaultKey>
class BasicModuleSettings final : public ModuleSettings, public TISettings {
public:
    static constexpr std::string_view SettingsName = Name.View();
    static constexpr std::string_view DefaultContextKey = DefaultKey.View();
    using Asset = ModuleSettingsAsset<BasicModuleSettings>;

    void Apply(const Asset& asset) { (void)asset; }
};

}  // namespace norvo
