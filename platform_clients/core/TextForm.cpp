#include "platform_clients/core/TextForm.h"

namespace platform_clients {

TextForm::TextForm(std::string_view structName) : _text(structName) {
    _text += '(';
}

TextForm& TextForm::Raw(std::string_view name, bool present, std::string_view text) {
    if (present) {
        if (!_first) {
            _text += ", ";
        }
        _first = false;
        _text.append(name).append(": ").append(text);
    }
    return *this;
}

TextForm& TextForm::Field(std::string_view name, const Presence<std::string>& value) {
    return Raw(name, value.HasValue(), value.HasValue() ? value.Value() : std::string());
}

TextForm& TextForm::Field(std::string_view name, const Presence<std::int32_t>& value) {
    return Raw(name, value.HasValue(), value.HasValue() ? std::to_string(value.Value()) : std::string());
}

TextForm& TextForm::Field(std::string_view name, const Presence<std::int64_t>& value) {
    return Raw(name, value.HasValue(), value.HasValue() ? std::to_string(value.Value()) : std::string());
}

TextForm& TextForm::Field(std::string_view name, const Presence<bool>& value) {
    return Raw(name, value.HasValue(), value.HasValue() ? BoolText(value.Value()) : std::string());
}

TextForm& TextForm::Field(std::string_view name, const Presence<OrderedStringMap>& value) {
    return Raw(name, value.HasValue(),
               value.HasValue() ? CollectionText(value.Value().Size()) : std::string());
}

std::string TextForm::Text() const {
    return _text + ")";
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string CollectionText(std::size_t count) {
    return "{" + std::to_string(count) + " entries}";
}

}  // namespace platform_clients
