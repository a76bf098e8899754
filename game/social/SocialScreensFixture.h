/*
 * Sets up a test world in which social screens can be created and driven frame by frame. The
 * constructor builds the controllers, signs a player in, adds a popup canvas and registers
 * everything with the locator before stepping one frame. Tests then create a screen, advance it
 * with StepUntil, and inspect the result through the object lookups and the recorded request
 * paths.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/meta/quests/RewardController.h"
#include "game/social/RankingController.h"
#include "game/social/TournamentController.h"
#include "game/social/flags/CountryFlagController.h"

namespace quendle::testing {

// The profile's controllers against the loopback backend, a signed-in player with a token, the
// popup controller on its canvas, and the social controllers the screens ask.
class SocialScreensFixture : public MetaFixture {
public:
    static constexpr const char* Me = "uid-me";

protected:
    SocialScreensFixture() {
        BuildControllers();
        network->Init();
        user->InitUser({});
        user->SetSignedInUserId(Me);
        user->SetToken("tok");
        sync->Init();
        engine::World& world = engine.GetWorld();
        // The canvas and the social controllers hang on the user controller's object, so they
        // share its lifetime.
        engine::GameObject& root = user->GetGameObject();
        engine::GameObject& canvas = world.CreateObject("PopupCanvas", &root);
        popups = &canvas.AddComponent<PopupController>();
        popups->PopupCanvas = canvas.AddComponent<engine::Canvas>();
        auto& safeArea = world.CreateObject("SafeArea", &canvas).AddComponent<engine::RectTransform>();
        safeArea.SetSizeDelta({1080.0f, 1920.0f});
        popups->SafeArea = safeArea;
        engine::GameObject& dark = world.CreateObject("DarkImage", &canvas);
        popups->DarkImage = dark.AddComponent<engine::Image>();
        dark.SetActive(false);
        // Screens such as SocialPopup and TournamentBarUI copy the locator's entries once, in
        // Start. An entry replaced after that is not seen by a screen that has already started.
        locator->PopupController = *popups;
        locator->RewardController = root.AddComponent<RewardController>();
        ranking = &root.AddComponent<RankingController>();
        locator->RankingController = *ranking;
        tournaments = &root.AddComponent<TournamentController>();
        locator->TournamentController = *tournaments;
        auto& flags = root.AddComponent<CountryFlagController>();
        flags.UnknownFlag = engine::Sprite::FromAsset("ui/unknown_flag.png", 48, 32);
        locator->CountryFlagController = flags;
        engine.Step();
    }

    // Steps frames until `done` or `frames` frames have passed, letting answers in between.
    bool StepUntil(const std::function<bool()>& done, int frames = 100) {
        // The condition is tested before each frame, so one that already holds costs no step. By
        // default 20 ms is passed to Pump for each of up to 100 frames, 2 s in total. `done` runs
        // many times and should have no side effects.
        for (int i = 0; i < frames && !done(); ++i) {
            engine.Step();
            Pump(done, std::chrono::milliseconds(20));
        }
        // Tested once more, so an answer that arrived in the last frame still counts.
        return done();
    }

    template <class T>
    T* Find() {
        // Gives null when there is no such object, and the first one found when there are several.
        auto found = engine.GetWorld().template FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    // The paths of the requests from the `from`th on.
    std::vector<std::string> PathsSince(std::size_t from) const {
        std::vector<std::string> paths;
        // One snapshot is taken, so the loop works on a fixed list. A `from` at or past its end
        // gives an empty result.
        const auto requests = server.Requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            paths.push_back(requests[i].path);
        }
        return paths;
    }

    // The active objects of type T, the highest on screen first.
    template <class T>
    std::vector<T*> TopDown() {
        auto found = engine.GetWorld().template FindObjectsOfType<T>();
        // A larger world y is higher on screen. The stable sort keeps objects at equal height in
        // the order the world returned them.
        std::stable_sort(found.begin(), found.end(), [](const T* a, const T* b) {
            return a->GetGameObject().GetTransform().Position().y >
                   b->GetGameObject().GetTransform().Position().y;
        });
        return found;
    }

    // Plain pointers that own nothing: the components belong to their game objects and are valid
    // only as long as those exist.
    PopupController* popups = nullptr;
    RankingController* ranking = nullptr;
    TournamentController* tournaments = nullptr;
};

}  // namespace quendle::testing
