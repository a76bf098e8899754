#pragma once

#include <cstdint>
#include <string>

namespace HadrelClient {

// Value names of the publisher service's enumerations; a number without a name stays a number.
std::string OsName(std::int32_t value);
std::string ErrorCodeName(std::int32_t value);

}  // namespace HadrelClient
