#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace norvo {

// One typed part of a player-modelling record, stored as its own JSON value under
// "ml-detail-" + the record's GUID + "-" + the detail's tag.
class MLDataDetail {
public:
    MLDataDetail() = default;
    MLDataDetail(std::string_view tag, std::string_view entryGUID) : _detailTag(tag), _entryGUID(entryGUID) {}
    virtual ~MLDataDetail() = default;

    const std::string& DetailTag() const { return _detailTag; }
    const std::string& EntryGUID() const { return _entryGUID; }
    void SetEntryGUID(std::string guid) { _entryGUID = std::move(guid); }
    std::string StorageKey() const { return StorageKey(_entryGUID, _detailTag); }
    static std::string StorageKey(std::string_view entryGUID, std::string_view tag);

    // Writes the detail's JSON under its key (not flushed).
    void Save() const;
    virtual std::string ToJsonText() const;
    // Reads a stored value over the detail; false (detail unchanged) when it does not parse.
    virtual bool FromJsonText(std::string_view text);

    // The detail a stored tag names, filled from its stored text. A text that does not parse
    // gives the detail with its defaults (one error line); a tag of no known type gives a plain
    // detail with tag and GUID only.
    static std::unique_ptr<MLDataDetail> Resolve(std::string_view tag, std::string_view entryGUID,
                                                 const std::string* json);

protected:
    std::string _detailTag;
    std::string _entryGUID;

public:
    QUENDLE_JSON_FIELDS(MLDataDetail, _detailTag, _entryGUID)
};

}  // namespace norvo
