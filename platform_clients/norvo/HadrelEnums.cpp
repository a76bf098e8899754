#include "platform_clients/norvo/HadrelEnums.h"

#include "Hadrel_types.h"
#include "platform_clients/core/EnumNames.h"

namespace HadrelClient {

std::string OsName(std::int32_t value) {
    return platform_clients::EnumName(wire::_OS_VALUES_TO_NAMES, value);
}

std::string ErrorCodeName(std::int32_t value) {
    return platform_clients::EnumName(wire::_ErrorCode_VALUES_TO_NAMES, value);
}

}  // namespace HadrelClient
