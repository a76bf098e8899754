/*
 * Declares the popup that presents a quest chest. The widget references are filled in by whoever
 * builds the popup, while the reward and the two actions arrive later through ArrangePopup. Two
 * flags then guard the course of events: one separates the opening press from the closing press,
 * the other lets the popup close just once.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/quests/QuestReward.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

// The quest chest: its first press opens it (which grants it), its second press or the close
// button closes it and runs the close action.
class QuestRewardPopup final : public Popup {
public:
    // The anchored height the chest slides to on opening, which clears the space for the reward
    // rows.
    static constexpr float ChestMoveTargetY = -350.0f;

    engine::ObjectRef<engine::CanvasGroup> _rewardsCanvasGroup;
    engine::ObjectRef<engine::GameObject> _lifeRewardRectTransform;
    engine::ObjectRef<engine::GameObject> _infiniteLifeRewardRectTransform;
    engine::ObjectRef<engine::GameObject> _goldRewardRectTransform;
    // Matched by index with _powerUpRewardsText: row i and text i belong to the same power-up.
    std::vector<engine::ObjectRef<engine::GameObject>> _powerUpRewardsRectTransform;
    engine::ObjectRef<engine::Text> _lifeRewardText;
    engine::ObjectRef<engine::Text> _infiniteLifeRewardText;
    engine::ObjectRef<engine::Text> _goldRewardText;
    std::vector<engine::ObjectRef<engine::Text>> _powerUpRewardsText;
    engine::ObjectRef<engine::Text> _claimRewardText;
    engine::ObjectRef<engine::RectTransform> _chestImage;
    engine::ObjectRef<engine::Button> _claimRewardButton;

    void ArrangePopup(PopupArgs& popupArgs) override;
    void Start() override;

    void OnClaimRewardButtonClicked();
    void OnCloseButtonClicked();
    // Closes from code in the same way as the close button, but without the click sound.
    void Close();

    bool IsChestOpened() const { return _isChestOpened; }

private:
    void ArrangeClosed();
    void ArrangeOpen();
    void CloseOnce();

    // Shared and read-only, as the claim's callbacks hold the same reward: what is shown is what
    // is granted.
    std::shared_ptr<const QuestReward> _questReward;
    std::function<void()> _onChestOpen;
    std::function<void()> _onClose;
    // Set by the first claim press and not cleared again, so a popup instance serves a single
    // chest.
    bool _isChestOpened = false;
    bool _closing = false;
};

}  // namespace quendle
