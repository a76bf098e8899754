/*
 * Names the scenes as constants, so that loads and checks share one spelling.
 */
#pragma once

#include <string_view>

namespace quendle {

inline constexpr std::string_view GameplaySceneName = "GameplayScene";
inline constexpr std::string_view MenuSceneName = "MenuScene";
inline constexpr std::string_view LevelDesignerSceneName = "LevelDesigner";

}  // namespace quendle
