// The player-modelling store read back from the preferences: the input is split into a
// container value and one detail value of each known tag (and one of no known tag) for the one
// record the container lists. Loading never fails: the container always holds a record after
// it, every listed tag gives a detail of the record's GUID and that tag, and whatever was read
// saves back to a value that reads to the same detail; the record finds a detail of each known
// type exactly when it lists that type's tag.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "framework/ads/modelling/LevelContainer.h"
#include "framework/core/MachineLearningRecords.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

constexpr std::string_view Guid = "3f2b8c1e-9a4d-4e7f-b0c2-5d6e7f8a9b0c";
constexpr std::string_view Tags[] = {"norvo-identifier-detail", "norvo-time-detail", "norvo-level-detail",
                                     "norvo-advertisement-detail", "norvo-other-detail"};

// The input's parts, split at NUL bytes.
std::vector<std::string> Parts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            parts.emplace_back();
        } else {
            parts.back().push_back(static_cast<char>(data[i]));
        }
    }
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture log;
    engine::Preferences store;
    engine::Preferences::SetCurrent(&store);
    const std::vector<std::string> parts = Parts(data, size);
    std::string container = parts[0];
    if (container.empty()) {
        container = R"({"_entries":[{"_entryGUID":")" + std::string(Guid) +
                    R"(","_detailTags":["norvo-identifier-detail","norvo-time-detail","norvo-level-detail",)"
                    R"("norvo-advertisement-detail","norvo-other-detail"]}]})";
    }
    store.SetString("level-container", container);
    for (std::size_t i = 1; i < parts.size() && i <= std::size(Tags); ++i) {
        store.SetString(norvo::MLDataDetail::StorageKey(Guid, Tags[i - 1]), parts[i]);
    }

    norvo::LevelContainer levels;
    levels.Load();
    FUZZ_CHECK(levels.Collection().LastEntry() != nullptr, "a loaded container holds no record");
    for (const auto& entry : levels.Collection().Entries()) {
        const auto listed = [&entry](std::string_view tag) {
            const auto& tags = entry->DetailTags();
            return std::find(tags.begin(), tags.end(), tag) != tags.end();
        };
        FUZZ_CHECK((entry->GetDetail<norvo::TimeDetail>() != nullptr) == listed(Tags[1]) &&
                       (entry->GetDetail<norvo::LevelDetail>() != nullptr) == listed(Tags[2]) &&
                       (entry->GetDetail<norvo::AdvertisementDetail>() != nullptr) == listed(Tags[3]) &&
                       (entry->GetDetail<norvo::IdentifierDetail>() != nullptr) == listed(Tags[0]),
                   "a record's details of the known types are not the ones its tags list");
        for (const std::string& tag : entry->DetailTags()) {
            const std::string key = norvo::MLDataDetail::StorageKey(entry->EntryGUID(), tag);
            const bool present = store.HasKey(key);
            const std::string value = present ? store.GetString(key) : std::string();
            const auto detail =
                norvo::MLDataDetail::Resolve(tag, entry->EntryGUID(), present ? &value : nullptr);
            FUZZ_CHECK(detail->DetailTag() == tag && detail->EntryGUID() == entry->EntryGUID(),
                       "a detail left its key's record or tag: " + key);
            const std::string saved = detail->ToJsonText();
            const auto again = norvo::MLDataDetail::Resolve(tag, entry->EntryGUID(), &saved);
            FUZZ_CHECK(again->ToJsonText() == saved, "a detail does not read back as saved: " + saved);
        }
    }
    engine::Preferences::SetCurrent(nullptr);
    return 0;
}
