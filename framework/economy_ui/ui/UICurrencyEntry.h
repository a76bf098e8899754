#pragma once

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace norvo {

struct CurrencyData;

// One currency's icon and amount, kept up to date with the currency record.
class UICurrencyEntry final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    int currencyID = 0;
    engine::Text* currencyAmount = nullptr;
    engine::Image* currencyIcon = nullptr;

private:
    void OnCurrencyData(CurrencyData* currency);

    engine::EventToken _currencyListener;
};

}  // namespace norvo
