/*
 * Reads JSON documents into records through tables that pair a lower-case key with a function
 * writing one field. ParseObject sorts out broken text, null and non-objects; ReadObject then
 * walks the members and stops at the first value its reader refuses. Both factory methods fill a
 * record of their own, so a document that fails halfway leaves the caller nothing partly filled.
 */
#include "web3/NftData.h"

#include <cctype>
#include <functional>
#include <map>
#include <utility>

#include "engine/json/Json.h"

namespace omnara {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // A plain char may be negative, for which tolower is undefined, hence the detour through
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// A text field takes a string, or the text of a number or a bool, as the serialiser converts
// them; null leaves the default.
bool ReadText(const engine::JsonValue& value, std::string& field) {
    if (value.is_null()) {
        return true;
    }
    if (value.is_string()) {
        field = value.get<std::string>();
        return true;
    }
    if (value.is_number() || value.is_boolean()) {
        // The JSON text becomes the value: 7 gives "7" and true gives "true".
        field = value.dump();
        return true;
    }
    return false;
}

using FieldReader = std::function<bool(const engine::JsonValue&)>;

// Each member of the object to the reader of its field, keys compared in lower case.
bool ReadObject(const engine::JsonValue& object, const std::map<std::string, FieldReader>& fields,
                std::string& error) {
    for (const auto& [key, value] : object.items()) {
        // Only the document's key is lowered, so a table key with a capital would never match.
        // Keys that differ only in case, such as name and NAME, write the same field, and the one
        // visited later wins.
        const auto field = fields.find(Lower(key));
        if (field != fields.end() && !field->second(value)) {
            error = "the member \"" + key + "\" does not fit its field";
            return false;
        }
    }
    return true;
}

std::optional<engine::JsonValue> ParseObject(std::string_view document, std::string& error, bool& isNull) {
    auto parsed = engine::Json::Parse(document);
    if (!parsed) {
        error = parsed.Error();
        return std::nullopt;
    }
    // Null is reported apart from errors because the callers differ: FromMetadata accepts it as no
    // record, FromJson refuses it.
    isNull = parsed.Value().is_null();
    if (!isNull && !parsed.Value().is_object()) {
        error = "expected an object";
        return std::nullopt;
    }
    return std::move(parsed.Value());
}

bool ReadAttributes(const engine::JsonValue& value, std::optional<std::vector<NftAttributes>>& field,
                    std::string& error) {
    if (value.is_null()) {
        return true;
    }
    if (!value.is_array()) {
        return false;
    }
    // Collected aside, so the field changes only when every element fits. An empty array yields an
    // empty list, whereas null leaves the field as it was.
    std::vector<NftAttributes> attributes;
    for (const engine::JsonValue& element : value) {
        NftAttributes attribute;
        if (element.is_object()) {
            const std::map<std::string, FieldReader> fields{
                {"trait_type", [&](const engine::JsonValue& v) { return ReadText(v, attribute.Trait_Type); }},
                {"value", [&](const engine::JsonValue& v) { return ReadText(v, attribute.Value); }},
            };
            if (!ReadObject(element, fields, error)) {
                return false;
            }
        } else if (!element.is_null()) {
            return false;
        }
        // A null element still adds an attribute, with both texts empty, so the list is as long as
        // the array.
        attributes.push_back(std::move(attribute));
    }
    field = std::move(attributes);
    return true;
}

}  // namespace

std::string NftData::NftBalance() const {
    std::lock_guard lock(_balanceMutex);
    return _nftBalance;
}

void NftData::SetNftBalance(std::string balance) {
    std::lock_guard lock(_balanceMutex);
    _nftBalance = std::move(balance);
}

std::optional<std::shared_ptr<NftData>> NftData::FromMetadata(std::string_view document, std::string& error) {
    bool isNull = false;
    const auto object = ParseObject(document, error, isNull);
    if (!object) {
        return std::nullopt;
    }
    if (isNull) {
        // A filled optional around a null pointer: callers must test both, since an empty optional
        // means failure.
        return std::shared_ptr<NftData>();
    }
    auto nft = std::make_shared<NftData>();
    std::string nestedError;
    const std::map<std::string, FieldReader> fields{
        {"nftid", [&](const engine::JsonValue& v) { return ReadText(v, nft->NftId); }},
        {"name", [&](const engine::JsonValue& v) { return ReadText(v, nft->Name); }},
        {"description", [&](const engine::JsonValue& v) { return ReadText(v, nft->Description); }},
        {"image", [&](const engine::JsonValue& v) { return ReadText(v, nft->Image); }},
        {"owneraddress", [&](const engine::JsonValue& v) { return ReadText(v, nft->OwnerAddress); }},
        {"attributes",
         [&](const engine::JsonValue& v) { return ReadAttributes(v, nft->Attributes, nestedError); }},
        {"rewardable",
         [&](const engine::JsonValue& v) {
             // Stricter than the text fields: 1 or "true" is refused, and null keeps the default.
             if (v.is_boolean()) {
                 nft->SetRewardable(v.get<bool>());
             }
             return v.is_boolean() || v.is_null();
         }},
        {"remainingrewardwindow",
         [&](const engine::JsonValue& v) {
             // Refuses 2.5, which is no integer, and 3000000000, which exceeds a 32-bit int.
             const bool fits = v.is_number_integer() && std::in_range<int>(v.get<std::int64_t>());
             if (fits) {
                 nft->SetRemainingRewardWindow(static_cast<int>(v.get<std::int64_t>()));
             }
             return fits || v.is_null();
         }},
        {"nftbalance",
         [&](const engine::JsonValue& v) {
             // ReadText needs a plain string, but the balance sits behind its lock, so a copy goes
             // through it; null or a misfit stores the old balance back.
             std::string balance = nft->NftBalance();
             const bool fits = ReadText(v, balance);
             nft->SetNftBalance(std::move(balance));
             return fits;
         }},
    };
    if (!ReadObject(*object, fields, error)) {
        // Set when a member inside an attribute does not fit, so the message names both levels:
        // first "attributes", then for example "value". An attributes value that is no array
        // leaves it empty.
        if (!nestedError.empty()) {
            error += ": " + nestedError;
        }
        return std::nullopt;
    }
    return nft;
}

std::optional<NftItemData> NftItemData::FromJson(std::string_view document, std::string& error) {
    bool isNull = false;
    const auto object = ParseObject(document, error, isNull);
    if (!object || isNull) {
        // ParseObject sets no reason for null, so it is supplied here.
        if (isNull) {
            error = "expected an object";
        }
        return std::nullopt;
    }
    NftItemData item;
    const std::map<std::string, FieldReader> fields{
        {"dob", [&](const engine::JsonValue& v) { return ReadText(v, item.DOB); }},
        {"summoncount", [&](const engine::JsonValue& v) { return ReadText(v, item.SummonCount); }},
        {"lastsummoned", [&](const engine::JsonValue& v) { return ReadText(v, item.LastSummoned); }},
        {"summonedfrom", [&](const engine::JsonValue& v) { return ReadText(v, item.SummonedFrom); }},
        {"summoned", [&](const engine::JsonValue& v) { return ReadText(v, item.Summoned); }},
    };
    if (!ReadObject(*object, fields, error)) {
        return std::nullopt;
    }
    return item;
}

}  // namespace omnara
