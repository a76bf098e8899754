#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A fresh, empty folder under the system's temporary folder, removed with all it holds when
// this goes. Its name carries the purpose, the process id and a counter, so parallel test
// processes and several folders of one test never share files.
class TempFolder final {
public:
    explicit TempFolder(std::string_view purpose = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
