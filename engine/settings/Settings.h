#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonCodec.h"
#include "engine/json/JsonReadState.h"
#include "engine/json/JsonResult.h"
#include "engine/json/JsonValue.h"
#include "engine/result/Status.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsRecord.h"
#include "engine/settings/SettingsShape.h"

namespace engine {

// The one loader of settings records (see SettingsRecord.h), and each record's value for the run.
// No value of a record is ever logged: errors name the file and the member, never what it holds.
class Settings final {
public:
    // The settings file of the run. Records read before are forgotten, to be read again with it.
    static void UseFile(SettingsFile file);
    static SettingsFile File();

    // The record of the run, read on first use; a source that fails is logged and left out.
    template <SettingsRecord T>
    static const T& Current() {
        auto lock = Lock();
        std::optional<T>& slot = Slot<T>();
        if (!slot) {
            std::vector<std::string> errors;
            slot = Read<T>(FileLocked(), errors);
            Report(errors);
        }
        return *slot;
    }

    // Replaces the record of the run until the next Reset or UseFile (tests bring their own).
    template <SettingsRecord T>
    static void SetCurrent(T record) {
        auto lock = Lock();
        Slot<T>() = std::move(record);
    }

    // Forgets the settings file and every record, so that each is read again when next used.
    static void Reset();

    // The record's defaults, then its asset, then its member of the file, then its secrets from
    // the environment. A source that fails leaves the record as it was and adds its error.
    template <SettingsRecord T>
    static T Read(const SettingsFile& file, std::vector<std::string>& errors) {
        T record{};
        const std::string_view name = T::SettingsName;
        if (auto asset = ReadAsset(name, errors)) {
            Keep(Overwrite(record, asset->value, asset->source, {}), errors);
        }
        if (const JsonValue* member = file.Member(name)) {
            Keep(Overwrite(record, *member, file.Source(), name), errors);
        }
        for (const auto& secret : SettingsSecretsOf<T>()) {
            if (auto value = Environment(secret.variable)) {
                record.*secret.member = std::move(*value);
            }
        }
        return record;
    }

    // As Read, failing at the first error.
    template <SettingsRecord T>
    static JsonResult<T> Load(const SettingsFile& file) {
        std::vector<std::string> errors;
        T record = Read<T>(file, errors);
        if (!errors.empty()) {
            return JsonResult<T>::Failure(errors.front());
        }
        return JsonResult<T>::Success(std::move(record));
    }

    // Reads the members of `value`, an object, over the record; `path` names the value in its
    // source (empty for a whole asset). On failure the record is left as it was.
    template <SettingsRecord T>
    static Status Overwrite(T& record, const JsonValue& value, std::string_view source,
                            std::string_view path) {
        if (!value.is_object()) {
            return Failure(source, path, std::string("expected an object, found ") + value.type_name());
        }
        for (const auto& secret : SettingsSecretsOf<T>()) {
            if (value.contains(secret.name)) {
                return Failure(
                    source, Join(path, secret.name),
                    "a secret, taken only from the environment variable " + std::string(secret.variable));
            }
        }
        if (std::string unknown; SettingsShape<T>::FindUnknown(value, unknown)) {
            return Failure(source, Join(path, unknown.substr(1)), "unknown member");
        }
        T copy = record;
        JsonReadState state(JsonReadMode::Overwrite);
        if (!JsonCodec<T>::Read(value, copy, state)) {
            if (!path.empty()) {
                state.PrependPath("." + std::string(path));
            }
            return Status::Failure(std::string(source) + ": " + state.Error());
        }
        for (const auto& check : SettingsChecksOf<T>()) {
            if (value.contains(check.name) && !check.accepts(copy.*check.member)) {
                return Failure(source, Join(path, check.name), "expected " + std::string(check.form));
            }
        }
        record = std::move(copy);
        return Status::Success();
    }

private:
    static std::unique_lock<std::mutex> Lock();
    // The callers hold the lock.
    static const SettingsFile& FileLocked();
    static void OnReset(void (*forget)());

    template <class T>
    static std::optional<T>& Slot() {
        static std::optional<T> slot;
        static const bool registered = (OnReset([] { Slot<T>().reset(); }), true);
        (void)registered;
        return slot;
    }

    struct Asset {
        JsonValue value;
        // "Settings asset <path>"
        std::string source;
    };

    // Nullopt when the record has no asset (a warning is logged) or it is unreadable (an error is
    // added).
    static std::optional<Asset> ReadAsset(std::string_view name, std::vector<std::string>& errors);
    static std::optional<std::string> Environment(std::string_view variable);
    static void Keep(const Status& status, std::vector<std::string>& errors);
    static void Report(const std::vector<std::string>& errors);
    static std::string Join(std::string_view path, std::string_view member);
    static Status Failure(std::string_view source, std::string_view path, std::string_view message);
};

}  // namespace engine
