/*
 * Builds one engine with 100 ms frames on the first call and returns it on every call.
 */
#include "tests/fuzz/ScriptEngine.h"

#include <chrono>

namespace fuzz {

engine::Engine& ScriptEngine() {
    static engine::EngineOptions options = [] {
        engine::EngineOptions made;
        made.frameTime = std::chrono::milliseconds(100);
        return made;
    }();
    static engine::Engine engine(options);
    return engine;
}

}  // namespace fuzz
