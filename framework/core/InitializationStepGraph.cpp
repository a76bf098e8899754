/*
 * Turns the start-up graph's asset into linked step objects in two stages. Checker first goes
 * through the whole asset and collects error texts, and Load goes on only when that list is empty,
 * so the building code can look up names and kinds without testing the result. Building then makes
 * one step per entry through the factory table and links the steps in a second pass, because an
 * entry may depend on one listed after it. Nothing is run here; the caller starts the graph
 * through its root.
 */
#include "framework/core/InitializationStepGraph.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "framework/core/AdManagerInitializationStep.h"
#include "framework/core/AdjustSDKInitializationStep.h"
#include "framework/core/ConsentInitializationStep.h"
#include "framework/core/FacebookSDKInitializationStep.h"
#include "framework/core/FirebaseABTestingInitializationStep.h"
#include "framework/core/FirebaseAnalyticsInitializationStep.h"
#include "framework/core/FirebaseSDKInitializationStep.h"
#include "framework/core/GameAnalyticsSDKInitializationStep.h"
#include "framework/core/MAXSDKInitializationStep.h"
#include "framework/core/NorvoSDKInitializationStep.h"

namespace norvo {
namespace {

using StepFactory = std::function<std::shared_ptr<SDKInitializationStep>(const std::string& name,
                                                                         const StepServices& services)>;

// Every kind a graph asset may name; the steps of later modules join here.
const std::map<std::string, StepFactory, std::less<>>& Factories() {
    // Built on the first call and shared by the check, the building and Kinds, so a kind that
    // passes the check has a factory. The key is the exact, case-sensitive text an asset writes as
    // "kind".
    static const std::map<std::string, StepFactory, std::less<>> factories{
        {"SDKInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<SDKInitializationStep>(name, s.runFromMainThread);
         }},
        {"AdjustSDKInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<AdjustSDKInitializationStep>(name, s.runFromMainThread, s.attribution);
         }},
        {"AdManagerInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<AdManagerInitializationStep>(name, s.runFromMainThread);
         }},
        {"ConsentInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<ConsentInitializationStep>(name, s.runFromMainThread);
         }},
        {"NorvoSDKInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<NorvoSDKInitializationStep>(name, s.runFromMainThread,
                                                                 s.sessionProperties);
         }},
        {"FacebookSDKInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<FacebookSDKInitializationStep>(name, s.runFromMainThread, s.socialSdk);
         }},
        {"FirebaseABTestingInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<FirebaseABTestingInitializationStep>(
                 name, s.runFromMainThread, s.remoteConfig, s.abTestingDefaults);
         }},
        {"FirebaseSDKInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<FirebaseSDKInitializationStep>(name, s.runFromMainThread,
                                                                    s.appAnalytics);
         }},
        {"FirebaseAnalyticsInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<FirebaseAnalyticsInitializationStep>(
                 name, s.runFromMainThread, s.appAnalytics, s.applicationVersion);
         }},
        {"GameAnalyticsSDKInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<GameAnalyticsSDKInitializationStep>(
                 name, s.runFromMainThread, s.gameAnalytics, s.applicationVersion);
         }},
        {"MAXSDKInitializationStep",
         [](const std::string& name, const StepServices& s) {
             return std::make_shared<MAXSDKInitializationStep>(
                 name, s.runFromMainThread, s.adMediation,
                 MAXSDKInitializationStep::Sources{s.adMediationSdkKey, s.platformUserId, s.debugBuild});
         }},
    };
    return factories;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Collects the problems of one asset. It keeps only a reference and a view, so asset and source
// must outlive it, and it is meant for one Run: a second would find the names already in _indexOf
// and report them as duplicates.
class Checker final {
public:
    Checker(const NorvoInitializationSteps& asset, std::string_view source)
        : _asset(asset), _source(source) {}

    std::vector<std::string> Run() {
        // The index has to be complete before any reference is checked, or a dependency on a later
        // entry would be reported as missing. For a repeated name emplace keeps the first index:
        // with "A" at 0 and 1, steps[1] is reported as using the name of steps[0].
        for (std::size_t i = 0; i < _asset.steps.size(); ++i) {
            const InitializationStepEntry& step = _asset.steps[i];
            if (step.name.empty()) {
                Report(i, "has no name");
            } else if (!_indexOf.emplace(step.name, i).second) {
                Report(i, "uses the name of steps[" + std::to_string(_indexOf[step.name]) + "]");
            }
        }
        for (std::size_t i = 0; i < _asset.steps.size(); ++i) {
            CheckEntry(i);
        }
        if (_asset.root.empty()) {
            _errors.push_back(std::string(_source) + ": root: no root step is named");
        } else if (!_indexOf.contains(_asset.root)) {
            _errors.push_back(std::string(_source) + ": root: names no step: " + Quoted(_asset.root));
        }
        // The search looks names up with at(), which throws for an unknown one, so it may run only
        // on an asset whose names all resolve. A cycle is therefore reported only once the other
        // errors are gone.
        if (_errors.empty()) {
            FindCycles();
        }
        return _errors;
    }

private:
    // New is not reached yet, Open is on the path being walked, Done has been left with everything
    // below it free of cycles.
    enum class Visit { New, Open, Done };

    void CheckEntry(std::size_t i) {
        const InitializationStepEntry& step = _asset.steps[i];
        if (!Factories().contains(step.kind)) {
            Report(i, "unknown step kind " + Quoted(step.kind));
        }
        // Only names that resolve enter this set, so an unknown dependency listed twice gives two
        // "names no step" errors and no "twice" error.
        std::set<std::string, std::less<>> seen;
        for (const std::string& dependency : step.dependencies) {
            if (!_indexOf.contains(dependency)) {
                Report(i, "dependency names no step: " + Quoted(dependency));
            } else if (!seen.insert(dependency).second) {
                Report(i, "lists the dependency " + Quoted(dependency) + " twice");
            }
        }
        // An empty provider is allowed. A name that is given must resolve for any kind, although
        // Load hands it only to ad manager steps.
        if (!step.providerInitStep.empty() && !_indexOf.contains(step.providerInitStep)) {
            Report(i, "providerInitStep names no step: " + Quoted(step.providerInitStep));
        }
    }

    // Depth-first search along the dependencies that stops at the first cycle found;
    // providerInitStep links are not followed.
    void FindCycles() {
        std::vector<Visit> visits(_asset.steps.size(), Visit::New);
        std::vector<std::size_t> path;
        // Held in a std::function so that the lambda can call itself by name. True means a cycle
        // was reported, and it ends the search at every level at once, leaving path and visits as
        // they are.
        std::function<bool(std::size_t)> visit = [&](std::size_t i) {
            visits[i] = Visit::Open;
            path.push_back(i);
            for (const std::string& dependency : _asset.steps[i].dependencies) {
                const std::size_t next = _indexOf.at(dependency);
                if (visits[next] == Visit::Open) {
                    std::string cycle;
                    // The path may begin with steps that only lead to the cycle, so printing
                    // starts where next first stands. With Root -> A -> B -> A the path is Root,
                    // A, B and the text reads "A" -> "B" -> "A"; a step depending on itself gives
                    // "A" -> "A".
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                        cycle += Quoted(_asset.steps[*it].name) + " -> ";
                    }
                    Report(next, "is in a dependency cycle: " + cycle + Quoted(_asset.steps[next].name));
                    return true;
                }
                // A Done step is skipped, so a dependency shared by two steps is walked once and
                // is not mistaken for a cycle.
                if (visits[next] == Visit::New && visit(next)) {
                    return true;
                }
            }
            path.pop_back();
            visits[i] = Visit::Done;
            return false;
        };
        // Starting from each entry, not just the root, also finds cycles among steps the root does
        // not reach.
        for (std::size_t i = 0; i < _asset.steps.size(); ++i) {
            if (visits[i] == Visit::New && visit(i)) {
                return;
            }
        }
    }

    void Report(std::size_t i, const std::string& problem) {
        _errors.push_back(std::string(_source) + ": steps[" + std::to_string(i) + "] " +
                          Quoted(_asset.steps[i].name) + ": " + problem);
    }

    const NorvoInitializationSteps& _asset;
    std::string_view _source;
    std::map<std::string, std::size_t, std::less<>> _indexOf;
    std::vector<std::string> _errors;
};

}  // namespace

InitializationStepGraph::LoadResult InitializationStepGraph::Load(const NorvoInitializationSteps& asset,
                                                                  const StepServices& services,
                                                                  std::string_view source) {
    LoadResult result;
    // Run returns a copy of the list, so the errors outlive this temporary Checker.
    result.errors = Checker(asset, source).Run();
    if (!result.errors.empty()) {
        return result;
    }
    auto graph = std::make_shared<InitializationStepGraph>();
    for (const InitializationStepEntry& entry : asset.steps) {
        graph->_steps.emplace(entry.name, Factories().find(entry.kind)->second(entry.name, services));
    }
    // Needs every step to exist already: Find would give null for a dependency whose step had not
    // been made.
    for (const InitializationStepEntry& entry : asset.steps) {
        std::vector<std::shared_ptr<SDKInitializationStep>> dependencies;
        for (const std::string& dependency : entry.dependencies) {
            dependencies.push_back(graph->Find(dependency));
        }
        const auto step = graph->Find(entry.name);
        step->SetDependencies(std::move(dependencies));
        if (auto* adManager = dynamic_cast<AdManagerInitializationStep*>(step.get())) {
            // Without a provider the name is empty, and since no step has an empty name, Find
            // gives null.
            adManager->SetProviderInitStep(graph->Find(entry.providerInitStep));
        }
    }
    graph->_root = graph->Find(asset.root);
    result.graph = std::move(graph);
    return result;
}

std::vector<std::string> InitializationStepGraph::Kinds() {
    std::vector<std::string> kinds;
    // The names come out in the map's byte order, not in the order of the table: "AdManager..."
    // precedes "Adjust..." because 'M' sorts before 'j'.
    for (const auto& [kind, factory] : Factories()) {
        kinds.push_back(kind);
    }
    return kinds;
}

std::shared_ptr<SDKInitializationStep> InitializationStepGraph::Find(std::string_view name) const {
    // The map's transparent comparison lets the view be looked up without making a string.
    const auto found = _steps.find(name);
    return found != _steps.end() ? found->second : nullptr;
}

}  // namespace norvo
