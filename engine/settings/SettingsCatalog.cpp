/*
 * Checks a settings file against the records added to the catalog and installs the result only
 * when all of it is good. PrepareAll reads each record into a commit function without touching the
 * run's state. Check discards those functions, whereas Load switches the file and then runs them.
 * Describe turns the same entries into wrapped help text.
 */
#include "engine/settings/SettingsCatalog.h"

#include <algorithm>
#include <sstream>

namespace engine {

JsonResult<std::vector<SettingsCatalog::Commit>> SettingsCatalog::PrepareAll(const SettingsFile& file) const {
    using Prepared = JsonResult<std::vector<Commit>>;
    // Names are checked first, so a misspelt record is reported before any asset is read.
    for (const std::string& name : file.RecordNames()) {
        const bool known = std::any_of(_records.begin(), _records.end(),
                                       [&](const Entry& entry) { return entry.name == name; });
        if (!known) {
            std::string records;
            for (const Entry& entry : _records) {
                records += (records.empty() ? "" : ", ") + entry.name;
            }
            return Prepared::Failure(file.Source() + ": " + name + ": no settings record of that name (" +
                                     (records.empty() ? std::string("there are none") : "known: " + records) +
                                     ")");
        }
    }
    std::vector<Commit> commits;
    // The first failure drops the commits gathered so far. None has run, so the run's records stay
    // as they were.
    for (const Entry& entry : _records) {
        auto commit = entry.prepare(file);
        if (!commit) {
            return Prepared::Failure(commit.Error());
        }
        commits.push_back(std::move(*commit));
    }
    return Prepared::Success(std::move(commits));
}

Status SettingsCatalog::Check(const SettingsFile& file) const {
    auto prepared = PrepareAll(file);
    return prepared ? Status::Success() : Status::Failure(prepared.Error());
}

Status SettingsCatalog::Load(const SettingsFile& file) const {
    auto prepared = PrepareAll(file);
    if (!prepared) {
        return Status::Failure(prepared.Error());
    }
    // UseFile must come before the commits, because it forgets every record and would wipe the
    // ones they set.
    Settings::UseFile(file);
    for (const Commit& commit : *prepared) {
        commit();
    }
    return Status::Success();
}

std::vector<std::string> SettingsCatalog::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : _records) {
        names.push_back(entry.name);
    }
    return names;
}

std::string SettingsCatalog::Describe(std::size_t width) const {
    constexpr std::string_view indent = "      ";
    std::string text;
    for (const Entry& entry : _records) {
        std::string words;
        // The members are joined and split again at spaces, so a line may break inside a member's
        // description.
        for (const std::string& member : entry.members) {
            words += (words.empty() ? "" : ", ") + member;
        }
        std::string line = "  " + entry.name + ":";
        std::istringstream split(words);
        for (std::string word; split >> word;) {
            // The 1 is the space before the word. At width 60, a line of 50 takes a word of 9 but
            // wraps one of 10. A word longer than the width stays whole on its own line.
            if (line.size() + 1 + word.size() > width) {
                text += line + "\n";
                line = std::string(indent) + word;
            } else {
                line += " " + word;
            }
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace engine
