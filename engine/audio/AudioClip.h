#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound asset: its name, its length and, where it has one, the file a playing backend loads.
class AudioClip final {
public:
    explicit AudioClip(std::string name, float length = 0.0f, std::filesystem::path file = {})
        : _name(std::move(name)), _length(length), _file(std::move(file)) {}

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    const std::filesystem::path& File() const { return _file; }

private:
    std::string _name;
    float _length;
    std::filesystem::path _file;
};

}  // namespace engine
