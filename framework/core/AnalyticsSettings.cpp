/*
 * Matches context keys against the module's one context and turns the adaptor entries that Apply
 * stored into assets holding their start-up step. ResolveSteps reads the stored entries, so Apply
 * has to run first. Problems come back as texts, and the entries concerned are left out.
 */
#include "framework/core/AnalyticsSettings.h"

#include <charconv>
#include <cstddef>

#include "framework/core/InitializationStepGraph.h"

namespace norvo {
namespace {

// A context key that is a number stands for the member of that value, defined or not.
bool ParseNumber(std::string_view text, long long& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    // from_chars takes no leading plus, hence the strip above. It also stops at the first
    // character that does not fit, so "12x" is refused because last is not end.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && last == end;
}

}  // namespace

bool AnalyticsModule::IsValidContext(std::string_view contextKey) {
    long long value = 0;
    return contextKey == "Base" || ParseNumber(contextKey, value);
}

// "Base", "0" and "+0" are current; "7" is valid but not current, and "base" is neither.
bool AnalyticsModule::IsCurrentContext(std::string_view contextKey) {
    long long value = -1;
    return contextKey == "Base" ||
           (ParseNumber(contextKey, value) && value == static_cast<long long>(SupportedContextKeys::Base));
}

std::vector<std::string> AnalyticsSettings::ResolveSteps(const InitializationStepGraph& graph,
                                                         const std::string& source) {
    std::vector<std::string> errors;
    // A repeated call starts over instead of appending to the earlier result.
    _assets.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const AnalyticsAdaptorEntry& entry = _entries[i];
        const std::string where =
            source + ": analyticsAdaptors[" + std::to_string(i) + "] \"" + entry.name + "\"";
        std::shared_ptr<SDKInitializationStep> step = graph.Find(entry.initStep);
        if (!step) {
            errors.push_back(where + ": initStep: names no step of the start-up graph: \"" + entry.initStep +
                             "\"");
            continue;
        }
        const auto earlier =
            std::find_if(_assets.begin(), _assets.end(),
                         [&](const AnalyticsAdaptorAsset& asset) { return asset.name == entry.name; });
        // Only entries already resolved are compared. The same name with the same step passes and
        // is added again, which keeps the asset's order and repeats.
        if (earlier != _assets.end() && earlier->initStep != step) {
            errors.push_back(where + ": initStep: the adaptor is listed before with the step \"" +
                             earlier->initStep->Name() + "\"");
            continue;
        }
        _assets.push_back({entry.name, std::move(step)});
    }
    return errors;
}

}  // namespace norvo
