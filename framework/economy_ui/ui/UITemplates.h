#pragma once

namespace engine {
class TemplateRegistry;
}

namespace norvo {

// The UI module's templates built in code, by resource path: the shop's tab header, offer tile
// and page dot, and the daily spin's slice.
struct UITemplates {
    static constexpr const char* ShopTab = "NorvoUI/ShopTab";
    static constexpr const char* ShopOfferItem = "NorvoUI/ShopOfferItem";
    static constexpr const char* PageIndicator = "NorvoUI/PageIndicator";
    static constexpr const char* DailySpinPiePart = "NorvoUI/DailySpinPiePart";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace norvo
