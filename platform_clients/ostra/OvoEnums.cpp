#include "platform_clients/ostra/OvoEnums.h"

#include "OvoClient_types.h"

namespace OvoClient {
namespace {

template <class Names>
std::string NameOf(const Names& names, std::int32_t value) {
    const auto found = names.find(value);
    return found == names.end() ? std::to_string(value) : std::string(found->second);
}

}  // namespace

std::string OsName(std::int32_t value) {
    return NameOf(wire::_OS_VALUES_TO_NAMES, value);
}

std::string ErrorCodeName(std::int32_t value) {
    return NameOf(wire::_ErrorCode_VALUES_TO_NAMES, value);
}

std::string ContractTypeName(std::int32_t value) {
    return NameOf(wire::_ContractType_VALUES_TO_NAMES, value);
}

}  // namespace OvoClient
