#pragma once

#include <string>

#include "engine/time/UnixTime.h"

namespace quendle {

// An instant as UTC in the invariant culture's full date and time pattern,
// "dddd, dd MMMM yyyy HH:mm:ss" ("Tuesday, 29 December 2026 08:03:21"): the same text whatever
// language the phone is set to, as a service that reads it back needs.
std::string UniversalFullDateTime(engine::UnixSeconds instant);

}  // namespace quendle
