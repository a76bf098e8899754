/*
 * Awake subscribes to the currency record, sets the icon once and asks for the data; each delivery
 * then rewrites the amount text. Without a currency record it stops before the icon is set.
 */
#include "framework/economy_ui/ui/UICurrencyEntry.h"

#include <string>

#include "engine/ui/Image.h"
#include "framework/core/CurrencyData.h"
#include "framework/economy_ui/ui/UIFramework.h"

namespace norvo {
namespace {
std::shared_ptr<GameData<CurrencyData>> Currencies() {
    IDataManager* data = UIFramework::Data();
    return data != nullptr ? data->GetCurrency() : nullptr;
}
}  // namespace

void UICurrencyEntry::Awake() {
    const auto currencies = Currencies();
    if (currencies == nullptr) {
        return;
    }
    _currencyListener =
        currencies->SubscribeDataLoadedListener([this](CurrencyData* currency) { OnCurrencyData(currency); });
    const IGameModManager* gameMod = UIFramework::GameMod();
    if (currencyIcon != nullptr && gameMod != nullptr) {
        currencyIcon->SetSprite(UIFramework::IconOf(gameMod->GetContentItemById(currencyID).get()));
    }
    // Asked for last, once the listener and icon are in place, so an answer that comes at once is
    // not missed.
    currencies->RequestData();
}

void UICurrencyEntry::OnDestroy() {
    if (const auto currencies = Currencies(); currencies != nullptr && _currencyListener.IsValid()) {
        currencies->UnsubscribeDataLoadedListener(_currencyListener);
    }
}

void UICurrencyEntry::OnCurrencyData(CurrencyData* currency) {
    // A null record leaves the last amount on show.
    if (currency != nullptr) {
        UIFramework::SetText(currencyAmount, std::to_string(currency->GetCurrencyByID(currencyID).amount));
    }
}

}  // namespace norvo
