/*
 * Turns the device and application facts of a session into a Thrift struct and into readable text.
 */
#include "platform_clients/ostra/SessionProperties.h"

#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/TextForm.h"
#include "platform_clients/ostra/OvoEnums.h"

namespace OvoClient {

void SessionProperties::Write(apache::thrift::protocol::TProtocol& protocol) const {
    // The numbers are Thrift field ids, by which the reader of the message recognizes the fields,
    // so an id must keep its field and type.
    platform_clients::StructWriter(protocol, "SessionProperties")
        .I32(1, os)
        .String(2, idfa)
        .String(3, sdkVersion)
        .String(4, appVersion)
        .String(5, bundleID)
        .I32(6, build)
        .I64(7, installTime)
        .String(8, deviceModel)
        .String(9, osVersion)
        .End();
}

std::string SessionProperties::ToString() const {
    // Os shows a name in place of its number, and Value is read only after HasValue has confirmed
    // one.
    return platform_clients::TextForm("SessionProperties")
        .Raw("Os", os.HasValue(), os.HasValue() ? OsName(os.Value()) : std::string())
        .Field("SdkVersion", sdkVersion)
        .Field("AppVersion", appVersion)
        .Field("BundleID", bundleID)
        .Field("Build", build)
        .Field("InstallTime", installTime)
        .Field("DeviceModel", deviceModel)
        .Field("OsVersion", osVersion)
        .Text();
}

}  // namespace OvoClient
