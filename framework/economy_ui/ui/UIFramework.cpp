/*
 * Null-tolerant shortcuts from UI code to the framework host's modules, with small helpers for
 * sprites, texts and visibility. The accessors ask the host again on every call and keep no
 * pointer, so callers see the host as it is now. The actions build on the accessors and do nothing
 * when the module they need is absent.
 */
#include "framework/economy_ui/ui/UIFramework.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/content/ContentItemDetails.h"

namespace norvo {
namespace {
// Content sprites are named by path only; their pixel size is not authored.
constexpr int ContentSpriteSize = 128;
}  // namespace

IGameEventManager* UIFramework::GameEvents() {
    return Host() != nullptr ? Host()->GameEventManager() : nullptr;
}

IGameStateManager* UIFramework::GameStates() {
    return Host() != nullptr ? Host()->GameStateManager() : nullptr;
}

IDataManager* UIFramework::Data() {
    return Host() != nullptr ? Host()->DataManager() : nullptr;
}

// Data() is null-checked first, then the store, then its record. The store's shared pointer is let
// go on return, so read the record at once rather than keeping it.
const PlayerData* UIFramework::Player() {
    IDataManager* data = Data();
    const auto players = data != nullptr ? data->GetPlayerData() : nullptr;
    return players != nullptr ? players->Data() : nullptr;
}

IAdManager* UIFramework::Ads() {
    return Host() != nullptr ? Host()->AdManager() : nullptr;
}

IGameModManager* UIFramework::GameMod() {
    return Host() != nullptr ? Host()->GameModManager() : nullptr;
}

// The cast goes sideways from the manager's interface to its settings interface. A null manager
// and one without these settings both give null.
const IGameModSettings* UIFramework::GameModSettings() {
    const auto* configurable = dynamic_cast<const IConfigurable<IGameModSettings>*>(GameMod());
    return configurable != nullptr ? configurable->GetSettings().get() : nullptr;
}

IGameEconomicsManager* UIFramework::Economy() {
    return Host() != nullptr ? Host()->GameEconomicsManager() : nullptr;
}

void UIFramework::SetState(GameState state) {
    if (IGameStateManager* states = GameStates()) {
        states->SetCurrentState(state);
    }
}

void UIFramework::DispatchGameEvent(GameEventType type) {
    if (IGameEventManager* events = GameEvents()) {
        // The payload is null here, so listeners must check it before reading.
        events->DispatchGameEvent(type, nullptr);
    }
}

std::shared_ptr<const engine::Sprite> UIFramework::SpriteAt(const std::string& resourcePath) {
    if (resourcePath.empty()) {
        return nullptr;
    }
    return engine::Sprite::FromAsset(resourcePath, ContentSpriteSize, ContentSpriteSize);
}

std::shared_ptr<const engine::Sprite> UIFramework::IconOf(const NorvoContentItem* item) {
    const IconDetail* icon = item != nullptr ? item->GetDetail<IconDetail>() : nullptr;
    return icon != nullptr ? SpriteAt(icon->itemIcon) : nullptr;
}

void UIFramework::SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

void UIFramework::Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

void UIFramework::UnsubscribeRewardedAd(engine::EventToken& rewarded, engine::EventToken& finished) {
    if (IAdManager* ads = Ads()) {
        if (rewarded.IsValid()) {
            ads->UnsubscribeRewardedAdRewarded(rewarded);
        }
        if (finished.IsValid()) {
            ads->UnsubscribeRewardedAdFinished(finished);
        }
    }
    // The tokens are cleared even when the ad module is gone, so a second call finds nothing to
    // remove.
    rewarded = {};
    finished = {};
}

}  // namespace norvo
