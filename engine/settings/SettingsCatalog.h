#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonResult.h"
#include "engine/result/Status.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsRecord.h"
#include "engine/settings/SettingsShape.h"

namespace engine {

// The settings records of a program: what its settings file may hold, checked as a whole when
// the run starts, and what its help lists.
class SettingsCatalog final {
public:
    template <SettingsRecord T>
    SettingsCatalog& Add() {
        Entry entry{std::string(T::SettingsName), &Prepare<T>, {}};
        std::apply([&](const auto&... field) { (entry.members.push_back(Describe<T>(field)), ...); },
                   JsonAccess::Fields<T>());
        for (const auto& secret : SettingsSecretsOf<T>()) {
            entry.members.push_back(std::string(secret.name) + " (text, only from the environment variable " +
                                    std::string(secret.variable) + ")");
        }
        _records.push_back(std::move(entry));
        return *this;
    }

    // Every record read from its asset, the file and the environment, with nothing kept: the
    // first error, or a member of the file that names no record.
    Status Check(const SettingsFile& file) const;
    // As Check, then the file and the records read become the run's (see Settings::UseFile).
    // On failure nothing changes.
    Status Load(const SettingsFile& file) const;

    std::vector<std::string> Names() const;
    // Each record's name, then its members and their kinds, wrapped to `width` columns.
    std::string Describe(std::size_t width) const;

private:
    using Commit = std::function<void()>;

    struct Entry {
        std::string name;
        JsonResult<Commit> (*prepare)(const SettingsFile&);
        std::vector<std::string> members;
    };

    template <SettingsRecord T>
    static JsonResult<Commit> Prepare(const SettingsFile& file) {
        auto record = Settings::Load<T>(file);
        if (!record) {
            return JsonResult<Commit>::Failure(record.Error());
        }
        return JsonResult<Commit>::Success([value = std::move(*record)] { Settings::SetCurrent<T>(value); });
    }

    // "name (kind)", with the form of a checked member: "name (kind, form)".
    template <SettingsRecord T, class Owner, class Member>
    static std::string Describe(const JsonField<Owner, Member>& field) {
        std::string kind = SettingsShape<Member>::Name();
        for (const auto& check : SettingsChecksOf<T>()) {
            if (check.name == field.name) {
                kind += ", " + std::string(check.form);
            }
        }
        return std::string(field.name) + " (" + kind + ")";
    }

    JsonResult<std::vector<Commit>> PrepareAll(const SettingsFile& file) const;

    std::vector<Entry> _records;
};

}  // namespace engine
