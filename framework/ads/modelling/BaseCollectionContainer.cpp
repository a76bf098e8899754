/*
 * Loads, extends and stores one collection of records under the key that the derived container
 * gives. Load fills the collection from the preferences or starts it with one record, AppendNew
 * adds to it, and Save writes the list out, at once or through the writer. New records come from
 * the virtual CreateEntry, so the derived class decides which details they carry.
 */
#include "framework/ads/modelling/BaseCollectionContainer.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/ads/modelling/ContainerWriter.h"

namespace norvo {

std::size_t BaseCollectionContainer::Load() {
    engine::Preferences& preferences = engine::Preferences::Current();
    const std::string key = ContainerKey();
    if (preferences.HasKey(key)) {
        const std::string value = preferences.GetString(key);
        std::string error;
        if (auto loaded = MLDataCollection::FromJsonText(value, &error)) {
            _collection = std::move(loaded);
            const std::size_t details = _collection->LoadEntries();
            // A stored list can parse and still hold no record, and the derived containers work on
            // the newest one.
            if (Last() == nullptr) {
                AppendNew();
                Save();
            }
            return details + value.size() + key.size();
        }
        engine::Log::Error("[ML] The stored container \"" + key + "\" is not valid (" + error +
                           "); it starts again with a fresh record.");
    }
    _collection = std::make_unique<MLDataCollection>();
    _collection->AddEntry(CreateEntry());
    Save();
    return 0;
}

void BaseCollectionContainer::Save() const {
    if (_writer != nullptr) {
        // The snapshot is taken on the calling thread, so the writer's thread does not read
        // _collection while it changes.
        _writer->Hand(ContainerKey(), _collection->Snapshot(), engine::Preferences::Current());
        return;
    }
    engine::Preferences::Current().SetString(ContainerKey(), _collection->ToJsonText());
}

CollectionEntry& BaseCollectionContainer::AppendNew() {
    std::shared_ptr<CollectionEntry> entry = CreateEntry();
    // Taken before the move below empties the pointer.
    CollectionEntry& added = *entry;
    _collection->AddEntry(std::move(entry));
    return added;
}

void BaseCollectionContainer::SaveRecord(const CollectionEntry& entry) const {
    entry.SaveDetails();
    Save();
}

}  // namespace norvo
