#pragma once

namespace engine {

// Puts every global lookup of the engine back to its start-up state: no preferences store
// installed, the default data folder and assets root, no settings file (every settings record
// read again), empty remote settings, the default display, quality level and input. The test
// harness calls it before and after each test, so no test sees what another one left.
void ResetEngineGlobals();

}  // namespace engine
