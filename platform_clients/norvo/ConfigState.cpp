#include "platform_clients/norvo/ConfigState.h"

#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/TextForm.h"

namespace HadrelClient {

void ConfigState::Write(apache::thrift::protocol::TProtocol& protocol) const {
    platform_clients::StructWriter(protocol, "ConfigState")
        .String(2, advertisementConfigVersion)
        .String(4, mlConfigVersion)
        .End();
}

std::string ConfigState::ToString() const {
    return platform_clients::TextForm("ConfigState")
        .Field("AdvertisementConfigVersion", advertisementConfigVersion)
        .Field("MlConfigVersion", mlConfigVersion)
        .Text();
}

}  // namespace HadrelClient
