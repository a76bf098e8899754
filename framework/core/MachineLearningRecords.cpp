/*
 * Stores player-modelling records in two layers: a collection's JSON holds only each entry's GUID
 * and detail tags, while the detail values live in preferences under keys built from both. Loading
 * therefore takes two calls in order: FromJsonText builds the entries, then LoadEntries reads
 * their details by tag. Adding an entry saves its details at once, but the collection's own text
 * is only returned to the caller, not stored here.
 */
#include "framework/core/MachineLearningRecords.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/crypto/Uuid.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace norvo {
namespace {

constexpr std::string_view DetailKeyPrefix = "ml-detail-";

template <class TDetail>
bool Overwrite(std::string_view text, TDetail& detail) {
    return static_cast<bool>(engine::RecordJson::Overwrite(text, detail));
}

template <class TDetail>
std::unique_ptr<MLDataDetail> Fresh(std::string_view entryGUID) {
    auto detail = std::make_unique<TDetail>();
    detail->SetEntryGUID(std::string(entryGUID));
    return detail;
}

// Picks the concrete type from the tag. A type added here also needs a branch in
// CollectionEntry::Keep, or its details are held in the list without a slot of their own.
std::unique_ptr<MLDataDetail> Typed(std::string_view tag, std::string_view entryGUID) {
    if (tag == IdentifierDetail::DefaultDetailTag) {
        return Fresh<IdentifierDetail>(entryGUID);
    }
    if (tag == TimeDetail::DefaultDetailTag) {
        return Fresh<TimeDetail>(entryGUID);
    }
    if (tag == LevelDetail::DefaultDetailTag) {
        return Fresh<LevelDetail>(entryGUID);
    }
    if (tag == AdvertisementDetail::DefaultDetailTag) {
        return Fresh<AdvertisementDetail>(entryGUID);
    }
    return std::make_unique<MLDataDetail>(tag, entryGUID);
}

// A plain mirror of an entry's stored form, so parsing creates no CollectionEntry, and no new
// GUID, before the stored GUID has been checked.
struct StoredEntry {
    std::string _entryGUID;
    std::vector<std::string> _detailTags;
    QUENDLE_JSON_FIELDS(StoredEntry, _entryGUID, _detailTags)
};

struct StoredCollection {
    std::vector<StoredEntry> _entries;
    QUENDLE_JSON_FIELDS(StoredCollection, _entries)
};

}  // namespace

// Entry GUID "a1" and tag "t" give "ml-detail-a1-t". Saving and loading both build their keys
// here, so changing the format cuts off values already stored.
std::string MLDataDetail::StorageKey(std::string_view entryGUID, std::string_view tag) {
    std::string key(DetailKeyPrefix);
    key.append(entryGUID).append("-").append(tag);
    return key;
}

void MLDataDetail::Save() const {
    engine::Preferences::Current().SetString(StorageKey(), ToJsonText());
}

std::string MLDataDetail::ToJsonText() const {
    return engine::RecordJson::ToText(*this);
}

bool MLDataDetail::FromJsonText(std::string_view text) {
    return Overwrite(text, *this);
}

std::unique_ptr<MLDataDetail> MLDataDetail::Resolve(std::string_view tag, std::string_view entryGUID,
                                                    const std::string* json) {
    std::unique_ptr<MLDataDetail> detail = Typed(tag, entryGUID);
    const std::string key = StorageKey(entryGUID, tag);
    // Null is how LoadDetails reports that the key is not in preferences.
    if (json == nullptr) {
        engine::Log::Error("[ML] The record detail \"" + key +
                           "\" is missing; it starts again from its defaults.");
        return detail;
    }
    if (!detail->FromJsonText(*json)) {
        engine::Log::Error("[ML] The record detail \"" + key +
                           "\" is not valid; it starts again from its defaults.");
        // Built again, so the defaults hold whatever the failed read did to the first object.
        detail = Typed(tag, entryGUID);
    }
    // The key names the record and the type: a stored text cannot move a detail elsewhere.
    detail->_detailTag = std::string(tag);
    detail->_entryGUID = std::string(entryGUID);
    return detail;
}

// Each type repeats this pair because RecordJson works on the static type of the object it is
// given; the base version would write only the tag and GUID.
std::string IdentifierDetail::ToJsonText() const {
    return engine::RecordJson::ToText(*this);
}
bool IdentifierDetail::FromJsonText(std::string_view text) {
    return Overwrite(text, *this);
}
std::string LevelDetail::ToJsonText() const {
    return engine::RecordJson::ToText(*this);
}
bool LevelDetail::FromJsonText(std::string_view text) {
    return Overwrite(text, *this);
}
std::string AdvertisementDetail::ToJsonText() const {
    return engine::RecordJson::ToText(*this);
}
bool AdvertisementDetail::FromJsonText(std::string_view text) {
    return Overwrite(text, *this);
}

// A new record draws its own GUID; the other constructor takes a stored one and leaves the details
// empty until LoadDetails runs.
CollectionEntry::CollectionEntry() : _entryGUID(engine::Uuid::NewV4()) {}

CollectionEntry::CollectionEntry(std::string guid, std::vector<std::string> detailTags)
    : _entryGUID(std::move(guid)), _detailTags(std::move(detailTags)) {}

// The detail must not be null. It takes this entry's GUID because its storage key is built from
// it, and its tag is recorded so that a later load can find it. Nothing is saved until
// SaveDetails.
void CollectionEntry::Append(std::unique_ptr<MLDataDetail> detail) {
    detail->SetEntryGUID(_entryGUID);
    _detailTags.push_back(detail->DetailTag());
    Keep(std::move(detail));
}

void CollectionEntry::Keep(std::unique_ptr<MLDataDetail> detail) {
    // Compares the exact dynamic type, so a class derived from one of these would get no slot.
    const std::type_info& type = typeid(*detail);
    int slot = -1;
    if (type == typeid(IdentifierDetail)) {
        slot = KnownSlot<IdentifierDetail>();
    } else if (type == typeid(LevelDetail)) {
        slot = KnownSlot<LevelDetail>();
    } else if (type == typeid(AdvertisementDetail)) {
        slot = KnownSlot<AdvertisementDetail>();
    } else if (type == typeid(TimeDetail)) {
        slot = KnownSlot<TimeDetail>();
    }
    // The first detail of a type takes the slot; later ones are still held and saved, but the slot
    // does not lead to them. The slot only borrows the pointer, which stays valid because moving a
    // unique_ptr does not move its object.
    if (slot >= 0 && _known[slot] == nullptr) {
        _known[slot] = detail.get();
    }
    _details.push_back(std::move(detail));
}

void CollectionEntry::SaveDetails() const {
    for (const auto& detail : _details) {
        detail->Save();
    }
}

std::size_t CollectionEntry::LoadDetails() {
    _details.clear();
    // The slots point at details that the clear has just destroyed, and Keep fills only empty
    // ones, so both have to be reset together.
    std::fill(std::begin(_known), std::end(_known), nullptr);
    const engine::Preferences& preferences = engine::Preferences::Current();
    std::size_t size = 0;
    for (const std::string& tag : _detailTags) {
        const std::string key = MLDataDetail::StorageKey(_entryGUID, tag);
        std::optional<std::string> value;
        if (preferences.HasKey(key)) {
            value = preferences.GetString(key);
            // A key of 50 characters with a value of 70 adds 120. A missing key adds nothing, yet
            // its tag still gets a detail with defaults.
            size += key.size() + value->size();
        }
        Keep(MLDataDetail::Resolve(tag, _entryGUID, value ? &*value : nullptr));
    }
    return size;
}

// The entry must not be null. Its details are written before it joins the list, so they are in
// preferences by the time a snapshot can name their tags.
void MLDataCollection::AddEntry(std::shared_ptr<CollectionEntry> entry) {
    entry->SaveDetails();
    _entries.push_back(std::move(entry));
}

void MLDataCollection::SaveEntries() const {
    for (const auto& entry : _entries) {
        entry->SaveDetails();
    }
}

std::size_t MLDataCollection::LoadEntries() {
    std::size_t size = 0;
    for (const auto& entry : _entries) {
        size += entry->LoadDetails();
    }
    return size;
}

std::string MLCollectionSnapshot::ToJsonText() const {
    StoredCollection stored;
    stored._entries.reserve(_entries.size());
    for (const auto& [guid, tags] : _entries) {
        stored._entries.push_back({guid, tags});
    }
    return engine::RecordJson::ToText(stored);
}

std::string MLDataCollection::ToJsonText() const {
    return Snapshot().ToJsonText();
}

MLCollectionSnapshot MLDataCollection::Snapshot() const {
    MLCollectionSnapshot snapshot;
    snapshot._entries.reserve(_entries.size());
    for (const auto& entry : _entries) {
        snapshot._entries.emplace_back(entry->EntryGUID(), entry->DetailTags());
    }
    return snapshot;
}

// Text that does not parse gives null, with the reason in error if that pointer is set. A bad GUID
// costs only its own entry, and the rest keep their order.
std::unique_ptr<MLDataCollection> MLDataCollection::FromJsonText(std::string_view text, std::string* error) {
    auto stored = engine::RecordJson::FromText<StoredCollection>(text);
    if (!stored) {
        if (error != nullptr) {
            *error = stored.Error();
        }
        return nullptr;
    }
    auto collection = std::make_unique<MLDataCollection>();
    for (StoredEntry& entry : stored->_entries) {
        if (!engine::Uuid::IsText(entry._entryGUID)) {
            engine::Log::Error("[ML] A stored record without a usable GUID is skipped.");
            continue;
        }
        // These entries know their tags but hold no details yet; calling SaveEntries before
        // LoadEntries would write nothing for them.
        collection->_entries.push_back(
            std::make_shared<CollectionEntry>(std::move(entry._entryGUID), std::move(entry._detailTags)));
    }
    return collection;
}

}  // namespace norvo
