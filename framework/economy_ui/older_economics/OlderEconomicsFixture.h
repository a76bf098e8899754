#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsFixture.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"
#include "framework/economy_ui/older_economics/GameEconomicsInitializer.h"

namespace NorvoExternals::NorvoGameEconomics::testing {

// The started framework with the ad module over the ad-mediation stand-in and the add-on's
// installer; the add-on's settings written as the asset, and the game states and the add-on's
// game events noted in order ("Event item item ...").
class OlderEconomicsFixture : public norvo::testing::AdsFixture {
protected:
    OlderEconomicsFixture() { options.extraInstallers.push_back(std::make_shared<GameEconomicsInstaller>()); }

    // The add-on's settings asset: enabled, with the extra members given ("\"DevelopmentMode\": true").
    void Enable(const std::string& members = "") {
        WriteAsset("GameEconomicsData", "{\"EnableGameEconomics\": true" +
                                            (members.empty() ? std::string() : ", " + members) + "}");
    }

    // Boots the framework and steps until the controller has initialised.
    GameEconomicsController& Start() {
        norvo::NorvoGameManager& host = StartFramework();
        host.GameStateManager()->SubscribeStateChange(
            [this](norvo::GameState state) { states.push_back(std::string(norvo::ToString(state))); });
        using norvo::GameEventType;
        for (const GameEventType type :
             {GameEventType::OnExternalEventCallback, GameEventType::OnLevelPassed,
              GameEventType::OnLevelFailed, GameEventType::OnRetryAccepted, GameEventType::OnRetryRejected,
              GameEventType::OnRewardMultiplyAccepted, GameEventType::OnRewardMultiplyRejected}) {
            host.GameEventManager()->SubscribeGameEvent(type, [this, type](const norvo::GameEventData* data) {
                std::string line(norvo::ToString(type));
                for (const std::string& item : data != nullptr ? *data : norvo::GameEventData{}) {
                    line += " " + item;
                }
                gameEvents.push_back(line);
            });
        }
        EXPECT_TRUE(StepUntil([] {
            const GameEconomicsController* controller = GameEconomicsController::Instance();
            return controller != nullptr && controller->IsInitCompleted();
        }));
        return *GameEconomicsController::Instance();
    }

    // The noted game events whose text starts with the prefix.
    std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> picked;
        for (const std::string& event : gameEvents) {
            if (event.rfind(prefix, 0) == 0) {
                picked.push_back(event);
            }
        }
        return picked;
    }
    // The object at the path of names from a root, inactive ones included; null when absent.
    engine::GameObject* Find(const std::string& path) {
        std::size_t from = 0;
        std::size_t slash = path.find('/');
        engine::GameObject* object = engine.GetWorld().Find(path.substr(0, slash));
        while (object != nullptr && slash != std::string::npos) {
            from = slash + 1;
            slash = path.find('/', from);
            const std::string name =
                path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            engine::GameObject* next = nullptr;
            for (const engine::Transform* child : object->GetTransform().Children()) {
                if (child->GetGameObject().Name() == name) {
                    next = &child->GetGameObject();
                    break;
                }
            }
            object = next;
        }
        return object;
    }
    void Click(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->OnClick().Invoke();
    }
    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine.Step();
        }
    }
    int Coins() { return GameEconomicsController::Instance()->GetTotalCoins(); }
    void SetCoins(int coins) {
        store->SetInt(GameEconomicsController::CoinAmountStorageKey, coins);
        store->SetInt(GameEconomicsController::GameEconomicsSetupKey, 1);
    }

    std::vector<std::string> states;
    std::vector<std::string> gameEvents;
};

}  // namespace NorvoExternals::NorvoGameEconomics::testing
