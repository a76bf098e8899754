#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/MetaSceneContent.h"

namespace quendle::testing {

// The engine harness with the controllers of the starter scene that most others call, on one
// locator object: the configuration, the profile (user, time, sync) and the popup controller.
// A test adds the controllers it is about in StartControllers' `wire`.
class LocatorFixture : public ::testing::Test, public engine::EngineHarness {
protected:
    using Wire = std::function<void(ControllerManager& locator, engine::GameObject& object)>;

    // Puts the shared controllers and those `wire` adds on the locator's object, wakes them all
    // once the locator's fields are set (as the starter scene's builder has it), then starts the
    // profile as a fresh install's first session.
    void StartControllers(const Wire& wire) {
        SyncController* sync = nullptr;
        {
            engine::World& world = engine.GetWorld();
            const engine::World::CreationBatch batch(world);
            engine::GameObject& object = world.CreateObject("Controllers");
            locator = &object.AddComponent<ControllerManager>();
            locator->ConfigController = object.AddComponent<ConfigController>();
            user = &object.AddComponent<UserController>();
            locator->UserController = user;
            locator->TimeController = object.AddComponent<TimeController>();
            sync = &object.AddComponent<SyncController>();
            locator->SyncController = sync;
            locator->PopupController = MetaSceneContent::AddPopupController(world, object);
            wire(*locator, object);
        }
        engine.Step();
        user->InitUser({});
        sync->Init();
        user->IncreaseSessionCount();
    }

    ControllerManager* locator = nullptr;
    UserController* user = nullptr;
};

}  // namespace quendle::testing
