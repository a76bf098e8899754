#pragma once

#include "framework/core/IModule.h"

namespace norvo {

class IGameEconomicsSettings {
public:
    virtual ~IGameEconomicsSettings() = default;
};

// The economy module: offers, unlock rules, transactions and payout draws. Its operations come with the
// module.
class IGameEconomicsManager : public virtual IModule {};

}  // namespace norvo
