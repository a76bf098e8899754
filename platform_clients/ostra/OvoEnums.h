#pragma once

#include <cstdint>
#include <string>

namespace OvoClient {

// Value names of the web3 service's enumerations; a number without a name stays a number.
std::string OsName(std::int32_t value);
std::string ErrorCodeName(std::int32_t value);
std::string ContractTypeName(std::int32_t value);

}  // namespace OvoClient
