/*
 * Reads the input front to back through one shrinking view: Byte consumes a byte per call, while
 * Texts cuts a local copy of the view and consumes nothing, so choice bytes must be read before
 * the texts.
 */
#include "tests/fuzz/FuzzInput.h"

namespace fuzz {

std::uint8_t FuzzInput::Byte() {
    if (_rest.empty()) {
        return 0;
    }
    const auto byte = static_cast<std::uint8_t>(_rest.front());
    _rest.remove_prefix(1);
    return byte;
}

std::vector<std::string_view> FuzzInput::Texts(std::size_t count) const {
    std::vector<std::string_view> texts;
    std::string_view rest = _rest;
    while (texts.size() + 1 < count) {
        const std::size_t cut = rest.find('\0');
        if (cut == std::string_view::npos) {
            break;
        }
        texts.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    // What is left becomes the last text, and resize pads with empty ones: "a\0b" with count 3
    // gives "a", "b" and "". A count of 0 drops the text just pushed.
    texts.push_back(rest);
    texts.resize(count);
    return texts;
}

}  // namespace fuzz
