#pragma once

#include <string>

namespace engine {

// A loaded scene as objects know it: a handle unique within the run, and the scene's name.
// Handle 0 is "no scene". The objects kept across loads live in their own scene,
// "DontDestroyOnLoad".
struct Scene final {
    int handle = 0;
    std::string name;

    bool IsValid() const { return handle != 0; }
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

}  // namespace engine
