#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonResult.h"
#include "engine/json/JsonValue.h"

namespace engine {

// Text and JSON resources under the assets folder, named by a relative path without extension
// ("Levels/Level-12" is assets/levels/Level-12.json). Names match the files' case where they can
// and any case where they must; ".json" and then ".txt" are tried when the name has no match.
class Resources final {
public:
    // The repository's assets folder, as the build knows it.
    static std::filesystem::path DefaultRoot();
    static std::filesystem::path Root();
    // An empty path goes back to the default.
    static void SetRoot(std::filesystem::path root);

    // The file a resource name stands for; nullopt when there is none or the name leaves the root.
    static std::optional<std::filesystem::path> Find(std::string_view name);

    // A missing resource reads as the empty text; it is logged the first time it is asked for.
    static std::string LoadText(std::string_view name);
    static JsonResult<JsonValue> LoadJson(std::string_view name);
};

}  // namespace engine
