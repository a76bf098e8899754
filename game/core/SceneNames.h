#pragma once

#include <string_view>

namespace quendle {

// The game's scenes by the names the scene manager knows them by. The boot scene loads the
// starter scene; every later change goes through the empty transition scene.
inline constexpr std::string_view BootSceneName = "BootScene";
inline constexpr std::string_view StarterSceneName = "StarterScene";
inline constexpr std::string_view EmptySceneName = "EmptyScene";
inline constexpr std::string_view MenuSceneName = "MenuScene";
inline constexpr std::string_view GameplaySceneName = "GameplayScene";
inline constexpr std::string_view LevelDesignerSceneName = "LevelDesigner";

}  // namespace quendle
