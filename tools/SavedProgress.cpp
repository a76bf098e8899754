/*
 * Reads a profile's progress out of a save line, builds it from a user record, and words it for
 * findings. Fields are looked up by name, so their order in the line doesn't matter.
 */
#include "tools/SavedProgress.h"

#include <charconv>
#include <utility>

namespace quendle::tools {
namespace {

// The space before the name keeps a field from matching the end of a longer name, and padding the
// text lets the first field match too. In "save=7 level=12", reading save stops at the space and
// gives 7. A number too large for its type is refused.
template <class Number>
bool ReadNumber(std::string_view text, std::string_view name, Number& value) {
    const std::string key = " " + std::string(name) + "=";
    const std::string padded = " " + std::string(text);
    const std::size_t at = padded.find(key);
    if (at == std::string::npos) {
        return false;
    }
    const char* first = padded.data() + at + key.size();
    const auto [end, error] = std::from_chars(first, padded.data() + padded.size(), value);
    return error == std::errc() && end != first;
}

bool ReadWord(std::string_view text, std::string_view name, std::string& value) {
    const std::string key = " " + std::string(name) + "=";
    const std::string padded = " " + std::string(text);
    const std::size_t at = padded.find(key);
    if (at == std::string::npos) {
        return false;
    }
    const std::size_t first = at + key.size();
    // For the last word find returns npos, and substr cuts the huge length to the end of the text.
    value = padded.substr(first, padded.find(' ', first) - first);
    return !value.empty();
}

// Enough of a digest to tell two copies apart in a finding.
constexpr std::size_t ShownDigest = 12;

}  // namespace

// The values fill the fields in the order of their declaration, so moving a field in the struct
// means moving it here too.
SavedProgress SavedProgress::Of(const User& user, std::int64_t save, std::string digest) {
    return {
        save, user.Level, user.Gold, user.FullLifeTimestamp, user.InfiniteLifeTimestamp, std::move(digest)};
}

// All six fields are required, and a single missing or unreadable one rejects the line.
std::optional<SavedProgress> SavedProgress::FromText(std::string_view text) {
    SavedProgress progress;
    if (!ReadNumber(text, "save", progress.save) || !ReadNumber(text, "level", progress.level) ||
        !ReadNumber(text, "gold", progress.gold) ||
        !ReadNumber(text, "fullLifeTimestamp", progress.fullLifeTimestamp) ||
        !ReadNumber(text, "infiniteLifeTimestamp", progress.infiniteLifeTimestamp) ||
        !ReadWord(text, "digest", progress.digest)) {
        return std::nullopt;
    }
    return progress;
}

// Shows only the start of the digest, so two progresses that compare unequal can still read alike.
std::string SavedProgress::Text() const {
    return "save " + std::to_string(save) + " (level " + std::to_string(level) + ", gold " +
           std::to_string(gold) + ", full life at " + std::to_string(fullLifeTimestamp) +
           ", infinite life until " + std::to_string(infiniteLifeTimestamp) + ", digest " +
           digest.substr(0, ShownDigest) + ")";
}

}  // namespace quendle::tools
