#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "framework/core/MachineLearningRecords.h"

namespace norvo {

class ContainerWriter;

class ICollectionContainer {
public:
    virtual ~ICollectionContainer() = default;
    virtual MLDataCollection& Collection() = 0;
    virtual const MLDataCollection& Collection() const = 0;
    virtual void SetCollection(std::unique_ptr<MLDataCollection> collection) = 0;
    virtual std::string ContainerKey() const = 0;
    virtual std::shared_ptr<CollectionEntry> CreateEntry() const = 0;
    virtual std::size_t Load() = 0;
    virtual void Save() const = 0;
};

// One container of player-modelling records, stored as the list of its records' GUIDs and tags
// under its key. A value that does not parse is logged and the container starts again with one
// fresh record; the other containers and the detail keys are left as they are. Main thread.
//
// With a writer, a save hands the container's form to it, which encodes and stores it on its own
// thread; without one the container's value is set at once.
class BaseCollectionContainer : public ICollectionContainer {
public:
    BaseCollectionContainer() : _collection(std::make_unique<MLDataCollection>()) {}

    MLDataCollection& Collection() override { return *_collection; }
    const MLDataCollection& Collection() const override { return *_collection; }
    void SetCollection(std::unique_ptr<MLDataCollection> collection) override {
        _collection = std::move(collection);
    }
    std::string ContainerKey() const override { return "base-container"; }
    std::shared_ptr<CollectionEntry> CreateEntry() const override {
        return std::make_shared<CollectionEntry>();
    }
    // The loaded size figure: the details' keys and values plus the container's key and value;
    // 0 when the container was made afresh. A container always holds a record afterwards.
    std::size_t Load() override;
    void Save() const override;
    // The writer outlives the container; null saves at once.
    void WriteThrough(ContainerWriter* writer) { _writer = writer; }

protected:
    CollectionEntry* Last() const { return _collection->LastEntry(); }
    // Appends a fresh record (its details saved) and returns it.
    CollectionEntry& AppendNew();
    // Saves the record's details, then the container.
    void SaveRecord(const CollectionEntry& entry) const;

private:
    std::unique_ptr<MLDataCollection> _collection;
    ContainerWriter* _writer = nullptr;
};

}  // namespace norvo
