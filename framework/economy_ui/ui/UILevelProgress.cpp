/*
 * Shows level numbers from the player record and fills a bar from level-progress events. Awake
 * subscribes to both sources and OnDestroy takes both listeners off again. The two paths are
 * independent: loaded player data sets the texts, and game events move the bar. Widgets left
 * unassigned are skipped.
 */
#include "framework/economy_ui/ui/UILevelProgress.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PlayerData.h"
#include "framework/economy_ui/ui/GameOverUIEventData.h"

namespace norvo {
namespace {

NorvoGameManager* Host() {
    return NorvoGameManager::Instance();
}

std::shared_ptr<GameData<PlayerData>> Players() {
    IDataManager* data = Host() != nullptr ? Host()->DataManager() : nullptr;
    return data != nullptr ? data->GetPlayerData() : nullptr;
}

}  // namespace

void UILevelProgress::Awake() {
    if (const auto players = Players()) {
        _playerListener =
            players->SubscribeDataLoadedListener([this](PlayerData* player) { OnPlayerData(player); });
        // Requested only after subscribing, so an answer given at once still reaches the listener.
        players->RequestData();
    }
    if (IGameEventManager* events = Host() != nullptr ? Host()->GameEventManager() : nullptr) {
        _progressListener =
            events->SubscribeGameEvent(GameEventType::OnLevelProgress, [this](const GameEventData* data) {
                float progress = 0.0f;
                // Item 1 of the payload is the progress. If it can't be read, the bar keeps its
                // last fill.
                if (data != nullptr && ReadPayloadItem(*data, 1, progress) && levelProgressFG != nullptr) {
                    levelProgressFG->SetFillAmount(progress);
                }
            });
    }
}

// Both callbacks capture this component, so they must not stay subscribed once it is gone.
void UILevelProgress::OnDestroy() {
    if (const auto players = Players(); players != nullptr && _playerListener.IsValid()) {
        players->UnsubscribeDataLoadedListener(_playerListener);
    }
    IGameEventManager* events = Host() != nullptr ? Host()->GameEventManager() : nullptr;
    if (events != nullptr && _progressListener.IsValid()) {
        events->UnsubscribeGameEvent(GameEventType::OnLevelProgress, _progressListener);
    }
}

void UILevelProgress::OnPlayerData(const PlayerData* player) {
    if (player == nullptr) {
        return;
    }
    if (currentLevelText != nullptr) {
        currentLevelText->SetText(std::to_string(player->currentLevel));
    }
    if (nextLevelText != nullptr) {
        // The next level is plain arithmetic: a player on level 7 sees 7 and 8.
        nextLevelText->SetText(std::to_string(player->currentLevel + 1));
    }
}

}  // namespace norvo
