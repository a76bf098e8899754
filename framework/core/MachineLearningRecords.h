#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace norvo {

enum class LevelState { NotStarted = 0, Running = 1, Success = 2, Failed = 3, Churned = 4, Unknown = 5 };

// One kind of data a player-modelling record holds.
class EntryDetail {
public:
    virtual ~EntryDetail() = default;
};

struct IdentifierDetail final : EntryDetail {
    // The session or level id.
    std::int64_t EntryID = 0;
};

// Times in Unix milliseconds (-1 unset), durations in milliseconds.
class TimeDetail : public EntryDetail {
public:
    std::int64_t StartedAt = -1;
    std::int64_t FinishedAt = -1;

    virtual std::int64_t GetOnlineDuration() const = 0;
    virtual std::int64_t GetOfflineDuration() const = 0;
    virtual std::int64_t GetInactiveDuration() const = 0;
    virtual std::int64_t GetTotalDuration() const = 0;
};

struct LevelDetail final : EntryDetail {
    ::norvo::LevelState LevelState = ::norvo::LevelState::NotStarted;
};

struct AdvertisementDetail final : EntryDetail {
    // Unix milliseconds; -1 when it never happened.
    std::int64_t TriggeredAt = -1;
    std::int64_t LoadSuccessAt = -1;
    bool Clicked = false;
};

// One player-modelling record (a session, a level or an ad).
class CollectionEntry {
public:
    virtual ~CollectionEntry() = default;

    // The record's detail of that kind, or null.
    template <class TDetail>
    const TDetail* GetDetail() const {
        return dynamic_cast<const TDetail*>(FindDetail(typeid(TDetail)));
    }

protected:
    virtual const EntryDetail* FindDetail(std::type_index kind) const = 0;
};

// The records of one container, oldest first.
struct MLDataCollection {
    std::vector<std::shared_ptr<const CollectionEntry>> Entries;

    // The newest record, or null.
    const CollectionEntry* LastEntry() const { return Entries.empty() ? nullptr : Entries.back().get(); }
};

}  // namespace norvo
