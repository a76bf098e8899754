/*
 * Gives screen tests a running framework with ads and UI, and a record of what the screens cause.
 * The constructor registers the UI installer, Start then starts the framework and subscribes the
 * recorders, and the part helpers build the widgets a screen points to. Tests compare states and
 * gameEvents as ordered lists of text.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsFixture.h"
#include "framework/economy_ui/ui/UIInstaller.h"
#include "framework/economy_ui/ui/UIManager.h"

namespace norvo::testing {

// The started framework with the ad module over the ad-mediation stand-in and the UI module,
// game states and game events noted in order, and helpers that build screen parts as scene data
// would.
class UIScreensFixture : public AdsFixture {
protected:
    // The installer has to be in the options before StartFramework runs, so it is added on
    // construction and not in Start.
    UIScreensFixture() { options.extraInstallers.push_back(std::make_shared<UIInstaller>()); }

    NorvoGameManager& Start() {
        NorvoGameManager& host = StartFramework();
        // Subscribed only after the framework has started, so the lists hold what the test itself
        // sets off.
        host.GameStateManager()->SubscribeStateChange(
            [this](GameState state) { states.push_back(std::string(ToString(state))); });
        for (const GameEventType type :
             {GameEventType::OnLevelPassed, GameEventType::OnLevelResumed, GameEventType::OnRewardCollected,
              GameEventType::OnRetryAccepted, GameEventType::OnRetryRejected,
              GameEventType::OnRewardMultiplyAccepted, GameEventType::OnRewardMultiplyRejected,
              GameEventType::OnSkipLevelRewardApplied}) {
            host.GameEventManager()->SubscribeGameEvent(type, [this, type](const GameEventData* data) {
                std::string line(ToString(type));
                // An event without data is read as an empty list and leaves just its name. With
                // data the items follow, separated by spaces, as in "OnLevelResumed 1 0.25
                // RewardedVideo".
                for (const std::string& item : data != nullptr ? *data : GameEventData{}) {
                    line += " " + item;
                }
                gameEvents.push_back(line);
            });
        }
        return host;
    }
    UIManager& UI() { return *UIManager::Current(); }
    bool RewardedReady() {
        return StepUntil([] { return NorvoGameManager::Instance()->AdManager()->RewardedAdReadyToShow(); });
    }

    // Each part is a child object with its own RectTransform, so a test can read its position.
    engine::GameObject& Part(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = engine.GetWorld().CreateObject(name, &parent);
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    engine::Text& AddText(engine::GameObject& parent, const std::string& name) {
        return Part(parent, name).AddComponent<engine::Text>();
    }
    engine::Button& AddButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = Part(parent, name);
        object.AddComponent<engine::CanvasGroup>();
        return object.AddComponent<engine::Button>();
    }

    std::vector<std::string> states;
    std::vector<std::string> gameEvents;
};

}  // namespace norvo::testing
