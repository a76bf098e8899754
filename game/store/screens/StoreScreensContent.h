#pragma once

namespace quendle {

class PopupController;

// The scene data of the store screens: the templates of the store page, the second store popup,
// the no-gold warning and the two purchase cards, each named on its popup controller field; the
// coin they fly; and a template of its own for the top bar, which no scene places.
class StoreScreensContent final {
public:
    static constexpr const char* StorePageTemplate = "StorePage";
    static constexpr const char* StorePopupTemplate = "StorePopup";
    static constexpr const char* NoGoldWarningTemplate = "NoGoldWarningPopup";
    static constexpr const char* PurchaseValidatingTemplate = "PurchaseValidatingPopup";
    static constexpr const char* PurchaseResponseTemplate = "PurchaseResponsePopup";
    static constexpr const char* CoinTemplate = "StoreCoin";
    static constexpr const char* TopBarTemplate = "TopBarUI";

    // Each template unless one of its name is there.
    static void AddTemplates(PopupController& popups);
};

}  // namespace quendle
