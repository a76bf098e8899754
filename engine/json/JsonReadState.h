#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class JsonReadMode {
    // Every declared field starts from its zero value; the constructor's start values never survive.
    Fresh,
    // Members missing from the text keep the values the object already holds.
    Overwrite,
};

// Carried through one record read: the mode, and where and why the read failed.
class JsonReadState final {
public:
    explicit JsonReadState(JsonReadMode mode) : _mode(mode) {}

    JsonReadMode Mode() const { return _mode; }

    // Always returns false, so that codecs can `return state.Fail(...)`.
    bool Fail(std::string message) {
        _message = std::move(message);
        return false;
    }

    // Called while a failure unwinds, innermost segment first: ".blocks", "[2]".
    void PrependPath(std::string_view segment) { _path.insert(0, segment); }

    // "blocks[2].type: expected an integer"
    std::string Error() const {
        std::string_view path = _path;
        if (!path.empty() && path.front() == '.') {
            path.remove_prefix(1);
        }
        return path.empty() ? _message : std::string(path) + ": " + _message;
    }

private:
    JsonReadMode _mode;
    std::string _path;
    std::string _message;
};

}  // namespace engine
