/*
 * Turns one set of session properties into a Thrift struct for the wire and into a readable text.
 * The text is the narrower form: idfa and idfv are written to the wire but left out of it.
 */
#include "platform_clients/norvo/SessionProperties.h"

#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/TextForm.h"
#include "platform_clients/norvo/HadrelEnums.h"

namespace HadrelClient {

// The numbers are Thrift field ids. A reader matches fields by id and type, so changing one breaks
// the exchange with the peer.
void SessionProperties::Write(apache::thrift::protocol::TProtocol& protocol) const {
    platform_clients::StructWriter(protocol, "SessionProperties")
        .I32(1, os)
        .String(2, idfa)
        .String(3, idfv)
        .String(4, sdkVersion)
        .String(5, appVersion)
        .Bool(6, analyticsConsent)
        .Bool(7, adConsent)
        .String(8, bundleID)
        .I32(9, build)
        .I64(10, installTime)
        .String(11, deviceModel)
        .String(12, osVersion)
        .End();
}

std::string SessionProperties::ToString() const {
    return platform_clients::TextForm("SessionProperties")
        .Raw("Os", os.HasValue(), os.HasValue() ? OsName(os.Value()) : std::string())
        .Field("SdkVersion", sdkVersion)
        .Field("AppVersion", appVersion)
        .Field("AnalyticsConsent", analyticsConsent)
        .Field("AdConsent", adConsent)
        .Field("BundleID", bundleID)
        .Field("Build", build)
        .Field("InstallTime", installTime)
        .Field("DeviceModel", deviceModel)
        .Field("OsVersion", osVersion)
        .Text();
}

}  // namespace HadrelClient
