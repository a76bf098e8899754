#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/MLDataDetail.h"
#include "framework/core/TimeDetail.h"

namespace norvo {

enum class LevelState { NotStarted = 0, Running = 1, Success = 2, Failed = 3, Churned = 4, Unknown = 5 };

// The ad lifecycle states of the player-modelling store, in the order the events come.
enum class AdState {
    NotStarted = 0,
    Requested = 1,
    LoadingSuccessful = 2,
    LoadingFailed = 3,
    Expired = 4,
    Triggered = 5,
    Impression = 6,
    FailedToWatched = 7,
    Dismissed = 8,
};

namespace ml {
// The store's own ad kinds; the advertisement record numbers its kinds differently.
enum class AdType : std::int32_t { Banner = 0, Rewarded = 1, Interstitial = 2 };
}  // namespace ml

// The session id or level number of a record; -1 until set.
class IdentifierDetail final : public MLDataDetail {
public:
    static constexpr std::string_view DefaultDetailTag = "norvo-identifier-detail";
    IdentifierDetail() : MLDataDetail(DefaultDetailTag, "") {}

    std::int64_t EntryID() const { return _entryID; }
    void SetEntryID(std::int64_t id) { _entryID = id; }
    std::string ToJsonText() const override;
    bool FromJsonText(std::string_view text) override;

private:
    std::int64_t _entryID = -1;

public:
    QUENDLE_JSON_FIELDS_WITH_BASE(IdentifierDetail, MLDataDetail, _entryID)
};

class LevelDetail final : public MLDataDetail {
public:
    static constexpr std::string_view DefaultDetailTag = "norvo-level-detail";
    LevelDetail() : MLDataDetail(DefaultDetailTag, "") {}

    ::norvo::LevelState LevelState() const { return _levelState; }
    bool Retried() const { return _retried; }
    bool Skipped() const { return _skipped; }
    void SetLevelState(::norvo::LevelState state) { _levelState = state; }
    void SetRetried(bool retried) { _retried = retried; }
    void SetSkipped(bool skipped) { _skipped = skipped; }
    std::string ToJsonText() const override;
    bool FromJsonText(std::string_view text) override;

private:
    ::norvo::LevelState _levelState = ::norvo::LevelState::NotStarted;
    bool _retried = false;
    bool _skipped = false;

public:
    QUENDLE_JSON_FIELDS_WITH_BASE(LevelDetail, MLDataDetail, _levelState, _retried, _skipped)
};

// One ad lifecycle; times in Unix milliseconds of server time, -1 when it never happened.
class AdvertisementDetail final : public MLDataDetail {
public:
    static constexpr std::string_view DefaultDetailTag = "norvo-advertisement-detail";
    AdvertisementDetail() : MLDataDetail(DefaultDetailTag, "") {}

    std::string ToJsonText() const override;
    bool FromJsonText(std::string_view text) override;

    std::int64_t TriggeredAt() const { return _triggeredAt; }
    std::int64_t LoadSuccessAt() const { return _loadSuccessAt; }
    std::int64_t DismissedAt() const { return _dismissedAt; }
    bool Clicked() const { return _clicked; }
    float Price() const { return _price; }

    ml::AdType _adType = ml::AdType::Banner;
    AdState _adState = AdState::NotStarted;
    std::string _adUnitID;
    std::string _networkName;
    std::string _placementID;
    int _priority = 0;
    float _price = 0.0f;
    bool _clicked = false;
    bool _rewarded = false;
    bool _churned = false;
    std::string _context;
    int _ruledOutTriggerCount = 0;
    std::int64_t _requestedAt = -1;
    std::int64_t _loadSuccessAt = -1;
    std::int64_t _loadFailAt = -1;
    std::int64_t _expiredAt = -1;
    std::int64_t _triggeredAt = -1;
    std::int64_t _impressionAt = -1;
    std::int64_t _dismissedAt = -1;
    bool _autoRefresh = true;

    QUENDLE_JSON_FIELDS_WITH_BASE(AdvertisementDetail, MLDataDetail, _adType, _adState, _adUnitID,
                                  _networkName, _placementID, _priority, _price, _clicked, _rewarded,
                                  _churned, _context, _ruledOutTriggerCount, _requestedAt, _loadSuccessAt,
                                  _loadFailAt, _expiredAt, _triggeredAt, _impressionAt, _dismissedAt,
                                  _autoRefresh)
};

// One player-modelling record (a session, a level attempt or an ad): a GUID and at most one
// detail of each type. The details live in memory; the record's stored form holds the GUID and
// the details' tags.
class CollectionEntry {
public:
    CollectionEntry();
    // A record as stored: its GUID and tags, without details until LoadDetails.
    CollectionEntry(std::string guid, std::vector<std::string> detailTags);

    const std::string& EntryGUID() const { return _entryGUID; }
    const std::vector<std::string>& DetailTags() const { return _detailTags; }

    // Null (nothing changed) when the record already holds a detail of that exact type.
    template <class TDetail>
    TDetail* AddDetail(std::unique_ptr<TDetail> detail) {
        if (GetDetail<TDetail>() != nullptr) {
            return nullptr;
        }
        TDetail* added = detail.get();
        Append(std::move(detail));
        return added;
    }
    template <class TDetail>
    TDetail* AddDetail() {
        return AddDetail(std::make_unique<TDetail>());
    }

    // The first detail whose run-time type is exactly TDetail, or null. The store's own detail
    // types are remembered as they are added, since the features read them for every record.
    template <class TDetail>
    TDetail* GetDetail() const {
        if constexpr (constexpr int slot = KnownSlot<TDetail>(); slot >= 0) {
            return static_cast<TDetail*>(_known[slot]);
        } else {
            for (const auto& detail : _details) {
                if (typeid(*detail) == typeid(TDetail)) {
                    return static_cast<TDetail*>(detail.get());
                }
            }
            return nullptr;
        }
    }

    void SaveDetails() const;
    // Reads every detail from its own key; the figure is the sum of key and value lengths.
    std::size_t LoadDetails();

    // The remembered details point into this record's own list.
    CollectionEntry(const CollectionEntry&) = delete;
    CollectionEntry& operator=(const CollectionEntry&) = delete;

private:
    static constexpr int KnownTypes = 4;
    template <class TDetail>
    static constexpr int KnownSlot() {
        if constexpr (std::is_same_v<TDetail, IdentifierDetail>) {
            return 0;
        } else if constexpr (std::is_same_v<TDetail, LevelDetail>) {
            return 1;
        } else if constexpr (std::is_same_v<TDetail, AdvertisementDetail>) {
            return 2;
        } else if constexpr (std::is_same_v<TDetail, TimeDetail>) {
            return 3;
        } else {
            return -1;
        }
    }
    void Append(std::unique_ptr<MLDataDetail> detail);
    // Adds the detail to the list; the first of each known type is remembered.
    void Keep(std::unique_ptr<MLDataDetail> detail);

    std::vector<std::unique_ptr<MLDataDetail>> _details;
    MLDataDetail* _known[KnownTypes] = {};
    std::string _entryGUID;
    std::vector<std::string> _detailTags;
};

// A container's stored form as it was at one moment (its records' GUIDs and tags), to encode
// later on any thread.
class MLCollectionSnapshot {
public:
    // The stored form: {"_entries":[{"_entryGUID":...,"_detailTags":[...]}...]}.
    std::string ToJsonText() const;

private:
    friend class MLDataCollection;
    std::vector<std::pair<std::string, std::vector<std::string>>> _entries;
};

// The records of one container, oldest first.
class MLDataCollection {
public:
    const std::vector<std::shared_ptr<CollectionEntry>>& Entries() const { return _entries; }
    void SetEntries(std::vector<std::shared_ptr<CollectionEntry>> entries) { _entries = std::move(entries); }
    // The newest record, or null.
    CollectionEntry* LastEntry() const { return _entries.empty() ? nullptr : _entries.back().get(); }
    // Appends the record and saves its details; the container value is not written.
    void AddEntry(std::shared_ptr<CollectionEntry> entry);
    void SaveEntries() const;
    std::size_t LoadEntries();

    // The stored form: {"_entries":[{"_entryGUID":...,"_detailTags":[...]}...]}.
    std::string ToJsonText() const;
    MLCollectionSnapshot Snapshot() const;
    // Null when the text is not a stored collection.
    static std::unique_ptr<MLDataCollection> FromJsonText(std::string_view text, std::string* error);

private:
    std::vector<std::shared_ptr<CollectionEntry>> _entries;
};

}  // namespace norvo
