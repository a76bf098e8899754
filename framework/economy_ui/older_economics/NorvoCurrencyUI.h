#pragma once

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace NorvoExternals::NorvoGameEconomics {

// A coin counter for the game's scenes: shows the add-on's balance once its controller exists,
// and every change after.
class NorvoCurrencyUI final : public engine::Component {
public:
    engine::Text* CoinAmountText = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForController();
    void Setup();
    void OnTotalCoinsChanged(int oldAmount, int newAmount);

    engine::EventToken _coinsListener;
};

}  // namespace NorvoExternals::NorvoGameEconomics
