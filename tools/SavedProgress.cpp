#include "tools/SavedProgress.h"

#include <charconv>

namespace quendle::tools {
namespace {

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

}  // namespace

SavedProgress SavedProgress::Of(const User& user, std::int64_t save) {
    return {save, user.Level, user.Gold, user.FullLifeTimestamp, user.InfiniteLifeTimestamp};
}

std::optional<SavedProgress> SavedProgress::FromText(std::string_view text) {
    SavedProgress progress;
    if (!ReadNumber(text, "save", progress.save) || !ReadNumber(text, "level", progress.level) ||
        !ReadNumber(text, "gold", progress.gold) ||
        !ReadNumber(text, "fullLifeTimestamp", progress.fullLifeTimestamp) ||
        !ReadNumber(text, "infiniteLifeTimestamp", progress.infiniteLifeTimestamp)) {
        return std::nullopt;
    }
    return progress;
}

std::string SavedProgress::Text() const {
    return "save " + std::to_string(save) + " (level " + std::to_string(level) + ", gold " +
           std::to_string(gold) + ", full life at " + std::to_string(fullLifeTimestamp) +
           ", infinite life until " + std::to_string(infiniteLifeTimestamp) + ")";
}

}  // namespace quendle::tools
