#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"

namespace norvo {

// One step of the start-up graph as its asset states it.
struct InitializationStepEntry {
    std::string name;
    // The step's class: "SDKInitializationStep" (no work of its own) or one of the concrete steps.
    std::string kind;
    // Names of the steps that must finish first, in the order they are run.
    std::vector<std::string> dependencies;
    // AdManagerInitializationStep only: the ad-mediation step its adapter waits for.
    std::string providerInitStep;

    QUENDLE_JSON_FIELDS(InitializationStepEntry, name, kind, dependencies, providerInitStep)
};

// The start-up graph: its steps and the root the host runs (assets/config/NorvoInitializationSteps.json).
struct NorvoInitializationSteps {
    static constexpr std::string_view SettingsName = "NorvoInitializationSteps";

    std::string root;
    std::vector<InitializationStepEntry> steps;

    QUENDLE_JSON_FIELDS(NorvoInitializationSteps, root, steps)
};

}  // namespace norvo
