/*
 * Fills one arena card in a single Init call, which fetches the rank controller itself and so does
 * not wait for a Start. Init first resets the marker and the border, then sets them by comparing
 * the given order with the player's, and last writes the texts and the badge. A widget reference
 * that is not set is skipped.
 */
#include "game/social/RankInfoElement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/social/RankController.h"

namespace quendle {
namespace {

void SetText(const engine::ObjectRef<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

}  // namespace

void RankInfoElement::Init(int arenaOrder) {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _rankController = locator->RankController;
    }
    const RankController* ranks = _rankController.Get();
    if (ranks == nullptr) {
        // Without the rank controller the card keeps what it showed before.
        return;
    }
    const int current = ranks->GetCurrentRankOrder();
    const ArenaConfigDTO row = ranks->GetRankConfig(arenaOrder);
    engine::GameObject* ornament = Ornament.Get();
    engine::Image* border = Border.Get();
    if (ornament != nullptr) {
        ornament->SetActive(false);
    }
    if (border != nullptr) {
        border->SetFillAmount(0.0f);
        // With the player in arena 3, card 2 gets 1, card 3 gets the progress share and card 4
        // keeps the 0 set above.
        if (arenaOrder < current) {
            border->SetFillAmount(1.0f);
        } else if (arenaOrder == current) {
            border->SetFillAmount(ranks->GetCurrentRankProgressAmount());
        }
    }
    if (arenaOrder == current && ornament != nullptr) {
        ornament->SetActive(true);
    }
    SetText(BaseTrophy, std::to_string(row.baseTrophy) + "+");
    SetText(RewardGoldTexts[0], row.rewardGolds.size() > 0 ? std::to_string(row.rewardGolds[0]) : "0");
    // Index 3 needs a list of at least four entries; a shorter one shows 0.
    SetText(RewardGoldTexts[1], row.rewardGolds.size() > 3 ? std::to_string(row.rewardGolds[3]) : "0");
    SetText(ArenaName, "Arena " + std::to_string(arenaOrder));
    if (engine::Image* image = RankImage.Get()) {
        image->SetSprite(ranks->GetRankBadge(arenaOrder));
    }
}

}  // namespace quendle
