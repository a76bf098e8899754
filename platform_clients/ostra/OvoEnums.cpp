/*
 * Looks up names in the value-to-name maps that Thrift generates; taking a plain integer lets
 * callers ask about numbers the enumeration does not declare.
 */
#include "platform_clients/ostra/OvoEnums.h"

#include "OvoClient_types.h"
#include "platform_clients/core/EnumNames.h"

namespace OvoClient {

std::string OsName(std::int32_t value) {
    return platform_clients::EnumName(wire::_OS_VALUES_TO_NAMES, value);
}

std::string ErrorCodeName(std::int32_t value) {
    return platform_clients::EnumName(wire::_ErrorCode_VALUES_TO_NAMES, value);
}

std::string ContractTypeName(std::int32_t value) {
    return platform_clients::EnumName(wire::_ContractType_VALUES_TO_NAMES, value);
}

}  // namespace OvoClient
