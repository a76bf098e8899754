#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/NorvoInitializationSteps.h"
#include "framework/core/SDKInitializationStep.h"
#include "framework/core/StepServices.h"

namespace norvo {

// The steps of the start-up graph, made from its asset. The load checks the whole asset: a step
// without a name or with a name used twice, an unknown step kind, a dependency, provider or
// root that names no step, a dependency listed twice, and a cycle are each reported with the
// asset and the entry; any of them leaves the graph empty.
class InitializationStepGraph final {
public:
    struct LoadResult;

    // `source` names where the asset came from, at the start of every error.
    static LoadResult Load(const NorvoInitializationSteps& asset, const StepServices& services,
                           std::string_view source);

    // The kinds a step entry may name.
    static std::vector<std::string> Kinds();

    const std::shared_ptr<SDKInitializationStep>& Root() const { return _root; }
    // Null when no step has that name.
    std::shared_ptr<SDKInitializationStep> Find(std::string_view name) const;
    bool Empty() const { return _steps.empty(); }

private:
    std::map<std::string, std::shared_ptr<SDKInitializationStep>, std::less<>> _steps;
    std::shared_ptr<SDKInitializationStep> _root;
};

struct InitializationStepGraph::LoadResult {
    std::shared_ptr<InitializationStepGraph> graph;
    std::vector<std::string> errors;
};

}  // namespace norvo
