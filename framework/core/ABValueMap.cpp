/*
 * Turns a boxed value into text by visiting the type it holds, so a bool reads True rather than 1
 * and a float goes through the invariant fixed-point formatter.
 */
#include "framework/core/ABValueMap.h"

#include "framework/core/NorvoExtensions.h"

namespace norvo {

std::string ABValueText(const ABValue& value) {
    struct Text {
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(float f) const { return NorvoExtensions::ToInvariantFixedPointString(f); }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t l) const { return std::to_string(l); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Text{}, value);
}

}  // namespace norvo
