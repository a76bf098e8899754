#pragma once

#include <string>
#include <string_view>

namespace engine {

// Random (version 4) UUIDs in their text form: 36 characters, lower-case hex in 8-4-4-4-12
// groups, e.g. "3f2b8c1e-9a4d-4e7f-b0c2-5d6e7f8a9b0c".
class Uuid final {
public:
    // Draws from SecureRandom; a system without an entropy source stops the program (logged),
    // since ids that may repeat would corrupt what they key.
    static std::string NewV4();
    // True for any well-formed lower-case text form (any version).
    static bool IsText(std::string_view text);
};

}  // namespace engine
