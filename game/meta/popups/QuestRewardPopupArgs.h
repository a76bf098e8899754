#pragma once

#include <memory>

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

struct QuestReward;

// The quest chest popup.
class QuestRewardPopupArgs final : public PopupArgs {
public:
    QuestRewardPopupArgs(std::shared_ptr<const ::quendle::QuestReward> questReward, Action onChestOpen,
                         Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          QuestReward(std::move(questReward)),
          OnChestOpen(std::move(onChestOpen)) {}

    // The chest's contents (the quest rules' record).
    std::shared_ptr<const ::quendle::QuestReward> QuestReward;
    Action OnChestOpen;
};

}  // namespace quendle
