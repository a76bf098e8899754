/*
 * Warms up the object pools by spawning objects and despawning them again, before play needs them.
 * InitializeGamePools starts a routine that handles one group of templates at a time with short
 * waits in between, 0.8 s in total. CanWarm guards against absent pools or templates with a
 * warning, so a missing template skips its group and the routine carries on.
 */
#include "game/board/GameplayPoolController.h"

#include <array>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPools.h"
#include "engine/routine/Waits.h"

namespace quendle {
namespace {

engine::Vector3 WarmUpPosition(const engine::ObjectRef<engine::GameObject>& at) {
    // Falls back to the origin when the reference is empty.
    return at ? at->GetTransform().Position() : engine::Vector3::Zero();
}

}  // namespace

void GameplayPoolController::InitializeGamePools() {
    ActiveLaserCount = 0;
    StartRoutine(WarmUpPools(), "WarmUpPools");
}

engine::Routine GameplayPoolController::WarmUpPools() {
    TakeAndReturn(MiniTargetBallPrefab, 30);
    co_await engine::WaitForSecondsRealtime(0.1);

    const std::array<const std::string*, 3> particles = {&GreenExplodeParticle, &PurpleExplodeParticle,
                                                         &RedExplodeParticle};
    // Used only up to the next wait; TakeAndReturn looks the pools up afresh for the later groups.
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    bool particlesReady = pools != nullptr;
    for (const std::string* particle : particles) {
        // CanWarm stands before && on purpose: with the operands swapped, the first missing
        // particle would keep the others from being checked and logged.
        particlesReady = CanWarm(*particle) && particlesReady;
    }
    // The three particles are warmed together or not at all, so one missing template skips all 20
    // rounds.
    for (int round = 0; particlesReady && round < 20; ++round) {
        std::array<engine::GameObject*, 3> taken{};
        for (std::size_t index = 0; index < particles.size(); ++index) {
            // All three are out at once before any goes back, unlike in TakeAndReturn, which holds
            // one object at a time.
            taken[index] = pools->Spawn(*particles[index], WarmUpPosition(InstantiateTransform));
        }
        for (engine::GameObject* object : taken) {
            // Spawn may yield null, and then there is nothing to return.
            if (object != nullptr) {
                pools->Despawn(*object);
            }
        }
    }
    co_await engine::WaitForSecondsRealtime(0.15);

    if (GetWorld().Templates().Contains(LaserRushParticle)) {
        TakeAndReturn(LaserRushParticle, 3);
    } else {
        engine::Log::Warning("GameplayPoolController: no template " + LaserRushParticle + " to warm up");
    }
    co_await engine::WaitForSecondsRealtime(0.05);
    TakeAndReturn(LaserPrefab, 105);
    co_await engine::WaitForSecondsRealtime(0.25);
    TakeAndReturn(LineDestroyerPrefab, 5);
    co_await engine::WaitForSecondsRealtime(0.1);
    TakeAndReturn(AdjacentDestroyerPrefab, 5);
    co_await engine::WaitForSecondsRealtime(0.1);
    TakeAndReturn(LevelDestroyerPrefab, 2);
    co_await engine::WaitForSecondsRealtime(0.05);
}

// Each object goes back before the next is taken, so times counts spawn and despawn cycles, not
// objects held together.
void GameplayPoolController::TakeAndReturn(const std::string& templateName, int times) {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    if (pools == nullptr || !CanWarm(templateName)) {
        return;
    }
    for (int index = 0; index < times; ++index) {
        if (engine::GameObject* object = pools->Spawn(templateName, WarmUpPosition(InstantiateTransform))) {
            pools->Despawn(*object);
        }
    }
}

bool GameplayPoolController::CanWarm(const std::string& templateName) const {
    if (engine::ObjectPools::Current() == nullptr) {
        engine::Log::Warning("[GameplayPoolController] no object pools; \"" + templateName +
                             "\" is not warmed up");
        return false;
    }
    if (!GetWorld().Templates().Contains(templateName)) {
        engine::Log::Warning("[GameplayPoolController] no template \"" + templateName +
                             "\"; it is not warmed up");
        return false;
    }
    return true;
}

}  // namespace quendle
