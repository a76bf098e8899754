/*
 * Turns the adapter name from a settings asset into an adapter by exact comparison, so a name in
 * different letter case counts as unknown.
 */
#include "framework/abtesting/ABTestingAdapters.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/abtesting/EngineABTestingAdapter.h"
#include "framework/abtesting/FirebaseABTestingAdapter.h"

namespace norvo {

std::shared_ptr<ABTestingAdapter> MakeABTestingAdapter(std::string_view name, const ModuleSettings& owner) {
    if (name == "FirebaseABTestingAdapter") {
        return std::make_shared<FirebaseABTestingAdapter>(owner);
    }
    if (name == "EngineABTestingAdapter") {
        return std::make_shared<EngineABTestingAdapter>();
    }
    // The base adapter may be named on purpose; any other name, an empty one included, logs the
    // error first.
    if (name != "ABTestingAdapter") {
        engine::Log::Error("[AB TESTING] abtestingAdapter names no adapter: \"" + std::string(name) +
                           "\"; the declared defaults answer");
    }
    return std::make_shared<ABTestingAdapter>();
}

}  // namespace norvo
