#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code reaches through a weak handle whose object is gone. The frame loop catches
// it around every callback and logs it, so one stale reference ends one callback, not the run.
class MissingObjectError final : public std::logic_error {
public:
    explicit MissingObjectError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace engine
