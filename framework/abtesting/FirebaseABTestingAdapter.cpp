/*
 * Answers typed reads from the installed remote-configuration service, and logs a warning and
 * returns the caller's default when there is no service, no value or no readable value. The
 * getters share one helper and differ in the label and conversion they pass to it. Readiness runs
 * on a separate path: Initialize listens to the settings' step, whose Initialized event sets the
 * flag and tells the listeners. Reads do not check that flag.
 */
#include "framework/abtesting/FirebaseABTestingAdapter.h"

#include <exception>
#include <string>

#include "device/remote_config/RemoteConfig.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "framework/core/ABVariantObject.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {
namespace {

// Reads the key's value through `read`; on a failure logs the warning that starts with `what`
// and answers the default.
template <class T, class Read>
T Reading(std::string_view what, std::string_view key, std::string_view notFound, const T& defaultValue,
          Read read) {
    std::string message;
    std::string source = "remote configuration";
    std::string trace;
    // The service is looked up on each read, so one installed later is used without making the
    // adapter again.
    if (const device::RemoteConfig* service = device::RemoteConfig::Current()) {
        const device::RemoteConfigValue value = service->GetValue(key);
        // A key with neither a fetched nor an in-app value has only the service's empty text,
        // which a boolean reading would take for false.
        if (value.Source() == device::ValueSource::Static) {
            message = "the key has no value";
        } else {
            try {
                // Only a read error from the service turns into the default; another exception
                // passes on to the caller.
                return read(value);
            } catch (const device::RemoteConfigReadError& error) {
                message = error.what();
                trace = error.Reading();
            }
        }
    } else {
        message = "no remote-configuration service is installed";
    }
    engine::Log::Warning("[Firebase AB Testing Adapter] " + std::string(what) + " \"" + std::string(key) +
                         "\"" + std::string(notFound) + message + "\n" + source + "\n" + trace);
    return defaultValue;
}

constexpr std::string_view NotParsed = " is not found or can not be parsed. Exception: ";

}  // namespace

FirebaseABTestingAdapter::~FirebaseABTestingAdapter() {
    StopListening();
}

// The step is held weakly and may already be gone, in which case there is nothing to remove.
// Clearing the pointer makes a repeated call harmless.
void FirebaseABTestingAdapter::StopListening() {
    if (auto step = _step.lock()) {
        step->Initialized().Remove(_listener);
    }
    _step.reset();
}

void FirebaseABTestingAdapter::Initialize() {
    isAdapterReady = false;
    // A listener left from an earlier Initialize would fire the ready event a second time.
    StopListening();
    const std::shared_ptr<SDKInitializationStep>& step = _owner.ModuleInitializationStep();
    // Without a step the adapter stays not ready, though its getters still work.
    if (!step) {
        return;
    }
    _step = step;
    // The callback captures this, so the destructor has to remove it while the step lives on. The
    // flag is set before the event so that handlers already see the adapter as ready.
    _listener = step->Initialized().Add([this] {
        isAdapterReady = true;
        FireAdapterReady();
    });
}

int FirebaseABTestingAdapter::GetInt(std::string_view key, int defaultValue) {
    // The text is read as a 64-bit number before it is narrowed, so a value beyond the int range
    // is not a parse failure and does not give the default.
    return Reading("int", key, NotParsed, defaultValue,
                   [](const device::RemoteConfigValue& value) { return LowBits(value.LongValue()); });
}

float FirebaseABTestingAdapter::GetFloat(std::string_view key, float defaultValue) {
    return Reading("float", key, NotParsed, defaultValue, [](const device::RemoteConfigValue& value) {
        return static_cast<float>(value.DoubleValue());
    });
}

bool FirebaseABTestingAdapter::GetBool(std::string_view key, bool defaultValue) {
    return Reading("bool", key, NotParsed, defaultValue,
                   [](const device::RemoteConfigValue& value) { return value.BooleanValue(); });
}

std::string FirebaseABTestingAdapter::GetString(std::string_view key, const std::string& defaultValue) {
    return Reading("string", key, " is not found. Exception: ", defaultValue,
                   [](const device::RemoteConfigValue& value) { return value.StringValue(); });
}

std::int64_t FirebaseABTestingAdapter::GetLong(std::string_view key, std::int64_t defaultValue) {
    return Reading("long", key, NotParsed, defaultValue,
                   [](const device::RemoteConfigValue& value) { return value.LongValue(); });
}

std::string FirebaseABTestingAdapter::GetKeysJSON() {
    engine::JsonValue fetched = engine::JsonValue::object();
    engine::JsonValue defaults = engine::JsonValue::object();
    // Without a service both groups stay empty objects, and the result still has both names.
    if (const device::RemoteConfig* service = device::RemoteConfig::Current()) {
        for (const std::string& key : service->Keys()) {
            // Any source other than Default is listed as fetched.
            const device::RemoteConfigValue value = service->GetValue(key);
            (value.Source() == device::ValueSource::Default ? defaults : fetched)[key] = value.StringValue();
        }
    }
    engine::JsonValue keys = engine::JsonValue::object();
    keys["fetched"] = std::move(fetched);
    keys["default"] = std::move(defaults);
    return engine::Json::DumpIndented(keys);
}

}  // namespace norvo
