#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A fresh, empty folder, only its owner's, removed with all it holds when this goes. It lies in
// `base` (the system's temporary folder unless given) and its name carries the purpose, the
// process id and a counter, so parallel test processes and several folders of one test never
// share files.
class TempFolder final {
public:
    explicit TempFolder(std::string_view purpose = "test", const std::filesystem::path& base = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
