#pragma once

#include <string>

namespace quendle {

// Whether a guild's name or description as typed is made only of letters, digits and spaces
// ("^[a-zA-Z0-9 ]+$"), the one text rule of every guild form.
bool IsGuildText(const std::string& text);

}  // namespace quendle
