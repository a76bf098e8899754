/*
 * Shows one list place as a ranking row, a separator or nothing. The list calls Setup with a place
 * index, and the panel above answers by calling Init, ShowSeparator or ShowNothing on the same
 * item. Places are recycled, so each of these three sets both groups and the Rank and IsMe fields
 * anew.
 */
#include "game/social/LeaderboardItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/social/PanelLeaderboard.h"
#include "game/social/SocialList.h"
#include "game/social/flags/CountryFlagController.h"

namespace quendle {
namespace {

void SetText(const engine::ObjectRef<engine::Text>& text, std::string value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(std::move(value));
    }
}

}  // namespace

// A place outside a leaderboard panel has nobody to ask and stays blank.
void LeaderboardItem::Setup(int index) {
    if (PanelLeaderboard* panel = GetComponentInParent<PanelLeaderboard>(true)) {
        panel->FillPlace(*this, index);
    } else {
        ShowNothing();
    }
}

// Fills the row from plain values; the panel has already chosen the nickname and decided isMe.
// Missing references are skipped one by one, so the remaining parts are still filled.
void LeaderboardItem::Init(int rank, const std::string& nickname, const std::string& countryCode,
                           int currentLevel, int highScore, bool isMe) {
    ShowParts(true, false);
    Rank = rank;
    IsMe = isMe;
    SetText(_rankText, std::to_string(rank) + ".");
    SetText(_nicknameText, nickname);
    SetText(_currentLevelText, std::to_string(currentLevel));
    SetText(_highScoreText, std::to_string(highScore));
    if (engine::Image* highlight = _highlightImage.Get()) {
        highlight->GetGameObject().SetActive(isMe);
    }
    ControllerManager* locator = ControllerManager::Instance();
    const CountryFlagController* flags = locator != nullptr ? locator->CountryFlagController.Get() : nullptr;
    const UserController* user = locator != nullptr ? locator->UserController.Get() : nullptr;
    if (engine::Image* flag = _flagImage.Get(); flag != nullptr && flags != nullptr) {
        // The player's own row takes the country from the profile instead of the ranking answer.
        // Other rows' codes are lowercased before the flag lookup.
        const std::string code =
            isMe && user != nullptr ? user->GetCountryCode() : SocialList::Lower(countryCode);
        flag->SetSprite(flags->GetCountryFlag(code));
    }
    // The high score is the endless mode's, reached only after the last campaign level; a
    // recycled place gets the template's visible group back at that level.
    if (engine::GameObject* group = _highScoreParent.Get()) {
        group->SetActive(currentLevel >= GameConstants::MAX_LEVEL);
    }
}

void LeaderboardItem::ShowSeparator() {
    // Rank 0 marks a place without a ranking row, clearing what an earlier use left behind.
    Rank = 0;
    IsMe = false;
    ShowParts(false, true);
}

void LeaderboardItem::ShowNothing() {
    Rank = 0;
    IsMe = false;
    ShowParts(false, false);
}

// Looks at the row's own switch, not at whether its parents are active.
bool LeaderboardItem::ShowsRow() const {
    const engine::GameObject* row = _rowParent.Get();
    return row != nullptr && row->ActiveSelf();
}

void LeaderboardItem::ShowParts(bool row, bool separator) {
    if (engine::GameObject* rowObject = _rowParent.Get()) {
        rowObject->SetActive(row);
    }
    if (engine::GameObject* separatorObject = _separatorParent.Get()) {
        separatorObject->SetActive(separator);
    }
}

}  // namespace quendle
