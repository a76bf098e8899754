#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace quendle {

// The build's addresses behind the shared popups, and whether the settings popup offers the
// level designer (a settings record, the asset "config/PopupLinks").
struct PopupLinks final {
    static constexpr std::string_view SettingsName = "PopupLinks";

    std::string supportMailbox;
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    // The studio's site, without a closing "/": the membership offers open its subscription
    // terms, terms of service and privacy pages by their fixed paths.
    std::string studioSiteUrl;
    // The store's identifier of this app, for the rate-us store page.
    std::string appIdentifier;
    // The designer button also needs the admin key in the environment: without it the designer
    // cannot open a level.
    bool levelDesignerEnabled = false;

    QUENDLE_JSON_FIELDS(PopupLinks, supportMailbox, termsOfServiceUrl, privacyPolicyUrl, studioSiteUrl,
                        appIdentifier, levelDesignerEnabled)
};

}  // namespace quendle
