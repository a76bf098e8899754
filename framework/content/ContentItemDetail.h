#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"
#include "framework/content/DetailErrorCode.h"

namespace norvo {

class NorvoContentItem;

// One typed record of a content item: a named data asset that can be duplicated, with an
// optional tag telling apart several details of one class on the same item.
class ContentItemDetail {
public:
    virtual ~ContentItemDetail() = default;

    // The base answers None and true; classes with a rule say why they fail.
    virtual bool IsValid(DetailErrorCode& code) const;
    bool IsValid() const;

    // Names the asset "{id}-{name}_{tag or notag}-{class}" for its owner.
    void Rename(const NorvoContentItem& owner);

    // The short class name, as authored content names it.
    virtual std::string_view ClassName() const = 0;
    // An engine duplicate: every field copied, the asset name included.
    virtual std::unique_ptr<ContentItemDetail> Duplicate() const = 0;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::string itemDetailTag;

protected:
    ContentItemDetail() = default;
    ContentItemDetail(const ContentItemDetail&) = default;
    ContentItemDetail& operator=(const ContentItemDetail&) = default;

private:
    std::string _name;

    QUENDLE_JSON_FIELDS(ContentItemDetail, itemDetailTag)
};

}  // namespace norvo

// Declares what every detail class has: its class name, its duplicate and the argument-free
// validity test beside its own.
#define QUENDLE_CONTENT_DETAIL(Type)                                \
public:                                                             \
    static constexpr std::string_view DetailClassName = #Type;      \
    std::string_view ClassName() const override {                   \
        return DetailClassName;                                     \
    }                                                               \
    std::unique_ptr<ContentItemDetail> Duplicate() const override { \
        return std::make_unique<Type>(*this);                       \
    }                                                               \
    using ContentItemDetail::IsValid;
