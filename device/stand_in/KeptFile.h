#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/files/Files.h"

namespace device {

// Moves a file that does not read to "<file>.unreadable" beside it, so nothing of it is lost, and
// logs one warning: "<what> <file> do not read (<error>); set aside as ..., and <then>".
void SetAsideUnreadable(const std::filesystem::path& path, const std::string& error, std::string_view what,
                        std::string_view then);

// What a stand-in kept in a file, read and checked by `read` (text -> JsonResult<Record>): none when
// there is no file, and none, the file set aside, when it does not read.
template <class Record, class Read>
std::optional<Record> ReadKeptFile(const std::filesystem::path& path, Read read, std::string_view what,
                                   std::string_view then) {
    if (!engine::Files::Exists(path)) {
        return std::nullopt;
    }
    const auto text = engine::Files::ReadAllText(path);
    std::string error = text ? std::string() : text.Error();
    if (text) {
        auto record = read(*text);
        if (record) {
            return std::move(*record);
        }
        error = record.Error();
    }
    SetAsideUnreadable(path, error, what, then);
    return std::nullopt;
}

}  // namespace device
