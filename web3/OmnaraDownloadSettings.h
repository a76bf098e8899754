#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace omnara {

// The NFT refresh's downloads of metadata documents and pictures
// (assets/config/OmnaraDownloads.json). A download over its time or size is skipped.
struct OmnaraDownloadSettings {
    static constexpr std::string_view SettingsName = "OmnaraDownloads";

    // PEM bundle of trusted CAs; empty trusts the system store. Certificates are always checked.
    std::string caFile;
    // Whole download, connection included.
    double documentTimeoutSeconds = 10.0;
    double pictureTimeoutSeconds = 20.0;
    int maxDocumentBytes = 64 * 1024;
    int maxPictureBytes = 4 * 1024 * 1024;

    QUENDLE_JSON_FIELDS(OmnaraDownloadSettings, caFile, documentTimeoutSeconds, pictureTimeoutSeconds,
                        maxDocumentBytes, maxPictureBytes)
};

}  // namespace omnara
