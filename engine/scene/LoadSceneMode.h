#pragma once

namespace engine {

// Single: the loaded scene replaces every scene but the one kept across loads.
enum class LoadSceneMode { Single };

}  // namespace engine
