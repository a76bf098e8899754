#pragma once

#include "engine/runtime/Engine.h"

namespace fuzz {

// The engine a stand-in's script target steps, one for the process: 0.1 s frames, so a script's
// times of a few seconds pass in a few dozen frames.
engine::Engine& ScriptEngine();

}  // namespace fuzz
