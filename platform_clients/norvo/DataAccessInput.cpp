#include "platform_clients/norvo/DataAccessInput.h"

#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/TextForm.h"

namespace HadrelClient {

void DataAccessInput::Write(apache::thrift::protocol::TProtocol& protocol) const {
    platform_clients::StructWriter(protocol, "DataAccessInput").String(1, email).String(2, phone).End();
}

std::string DataAccessInput::ToString() const {
    return platform_clients::TextForm("DataAccessInput").Text();
}

}  // namespace HadrelClient
