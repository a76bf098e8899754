#pragma once

namespace engine {

// Puts every global lookup of the engine back to its start-up state: no preferences store
// installed, no data folder, no settings file (every settings record read again), empty remote
// settings, the default display, quality level and input. A run calls it once before it
// installs its own; the test harness calls it before and after each test.
void ResetEngineGlobals();

}  // namespace engine
