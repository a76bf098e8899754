#pragma once

#include <string_view>

namespace norvo {

// Hands a context key to the context tests of the module with that key; a key of no module is
// neither valid nor current.
class ModuleFactory final {
public:
    static bool IsModuleKey(std::string_view moduleKey);
    static bool IsValidContext(std::string_view moduleKey, std::string_view contextKey);
    static bool IsCurrentContext(std::string_view moduleKey, std::string_view contextKey);
};

}  // namespace norvo
