#pragma once

#include <memory>
#include <string>

#include "engine/event/EventToken.h"
#include "framework/core/NorvoGameManager.h"

namespace engine {
class Component;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace norvo {

class NorvoContentItem;
class PlayerData;

// The framework host's modules as the UI module's screens and widgets reach them; each is null
// while there is no host or no such module.
struct UIFramework {
    static NorvoGameManager* Host() { return NorvoGameManager::Instance(); }
    static IGameEventManager* GameEvents();
    static IGameStateManager* GameStates();
    static IDataManager* Data();
    static IAdManager* Ads();
    static IGameModManager* GameMod();
    static const IGameModSettings* GameModSettings();
    static IGameEconomicsManager* Economy();
    // The stored player record; none also while the data module has not set up its stores.
    static const PlayerData* Player();

    static void SetState(GameState state);
    static void DispatchGameEvent(GameEventType type);

    // A content sprite named by its resource path; none for the empty path.
    static std::shared_ptr<const engine::Sprite> SpriteAt(const std::string& resourcePath);
    // The sprite of the item's untagged icon detail, when it has one.
    static std::shared_ptr<const engine::Sprite> IconOf(const NorvoContentItem* item);
    static void SetText(engine::Text* text, const std::string& value);
    // Activates or deactivates a part's object; nothing for an empty part.
    static void Show(engine::Component* part, bool shown);
    // Takes a rewarded-ad show's two listeners off the ad module and forgets them.
    static void UnsubscribeRewardedAd(engine::EventToken& rewarded, engine::EventToken& finished);
};

}  // namespace norvo
