/*
 * Fills one standings row or blanks it. The scroll list calls Setup with a place's index, and the
 * row asks the tournament panel above it what to show; the panel is handed the row itself to fill.
 * Init writes texts, flag, highlight and reward, while ShowNothing hides the row parent and resets
 * the row's numbers. Widgets that are not set are skipped, so a partly wired template still works.
 */
#include "game/social/TournamentItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"
#include "game/social/PanelTournament.h"
#include "game/social/SocialList.h"
#include "game/social/flags/CountryFlagController.h"

namespace quendle {
namespace {

void SetText(const engine::ObjectRef<engine::Text>& text, std::string value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(std::move(value));
    }
}

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void TournamentItem::Setup(int index) {
    if (PanelTournament* panel = GetComponentInParent<PanelTournament>(true)) {
        panel->FillPlace(*this, index);
    } else {
        // Without a panel above there is no data to ask for, so the row is blanked rather than
        // left with old contents.
        ShowNothing();
    }
}

// Leaves Entry untouched: whoever fills the place keeps that index, and only ShowNothing resets it
// here.
void TournamentItem::Init(int rank, const std::string& nickname, const std::string& countryCode,
                          int brickAmount, bool isMe, const TournamentReward& reward) {
    SetActive(_rowParent, true);
    Rank = rank;
    IsMe = isMe;
    SetText(_rankText, std::to_string(rank) + ".");
    SetText(_nicknameText, nickname);
    SetText(_brickAmountText, std::to_string(brickAmount));
    ControllerManager* locator = ControllerManager::Instance();
    const CountryFlagController* flags = locator != nullptr ? locator->CountryFlagController.Get() : nullptr;
    const UserController* user = locator != nullptr ? locator->UserController.Get() : nullptr;
    if (engine::Image* flag = _flagImage.Get(); flag != nullptr && flags != nullptr) {
        // The own row takes its country from the local profile when there is one, not from the
        // standings; other codes are lowercased before the lookup.
        flag->SetSprite(flags->GetCountryFlag(isMe && user != nullptr ? user->GetCountryCode()
                                                                      : SocialList::Lower(countryCode)));
    }
    if (engine::Image* highlight = _highlightImage.Get()) {
        highlight->GetGameObject().SetActive(isMe);
    }
    // Rows are reused, so a reward group left on by the previous player has to go off before one
    // is chosen.
    SetActive(_goldRewardParent, false);
    SetActive(_powerUpRewardParent, false);
    SetActive(_noRewardParent, false);
    // Gold wins over a power-up: with 500 gold and one power-up, only "500" shows.
    if (reward.GoldRewardAmount > 0) {
        SetActive(_goldRewardParent, true);
        SetText(_goldRewardText, std::to_string(reward.GoldRewardAmount));
    } else if (reward.PowerUpReward && reward.PowerUpReward->powerUpAmount > 0) {
        SetActive(_powerUpRewardParent, true);
        SetText(_powerUpRewardText, "x" + std::to_string(reward.PowerUpReward->powerUpAmount));
    }
}

void TournamentItem::ShowNothing() {
    Rank = 0;
    IsMe = false;
    Entry = -1;
    SetActive(_rowParent, false);
}

bool TournamentItem::ShowsRow() const {
    const engine::GameObject* row = _rowParent.Get();
    return row != nullptr && row->ActiveSelf();
}

}  // namespace quendle
