#pragma once

namespace engine {
class TemplateRegistry;
}

namespace NorvoExternals::NorvoGameEconomics {

// The add-on's templates built in code by resource path: the controller, the level-complete,
// level-failed and shop screens of both styles, the rate-us popup, and the shop's page, tile and
// page-indicator parts.
struct OlderEconomicsTemplates {
    static constexpr const char* ShopPage = "NorvoGameEconomics/ShopParts/ItemsGrid";
    static constexpr const char* ShopItem = "NorvoGameEconomics/ShopParts/NorvoShopItem";
    static constexpr const char* PageTick = "NorvoGameEconomics/ShopParts/PageTickToggle";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace NorvoExternals::NorvoGameEconomics
