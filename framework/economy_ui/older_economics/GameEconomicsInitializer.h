#pragma once

#include "engine/di/Installer.h"
#include "framework/core/GameEconomicsInitializer.h"

namespace engine {
class World;
}

namespace NorvoExternals::NorvoGameEconomics {

// The add-on's start-up: with its settings enabling it, the controller's template is
// instantiated (the controller keeps one instance per process); otherwise one line says it is
// off.
class GameEconomicsInitializer final {
public:
    static void Init(engine::World& world);
};

// Brings the add-on's start to the framework host; add it to the scene's extra installers. The
// add-on is no module of the framework, so it binds nothing.
class GameEconomicsInstaller final : public engine::Installer, public norvo::GameEconomicsStart {
public:
    void InstallBindings(engine::DiContainer&) override {}
    void Start(engine::World& world) override { GameEconomicsInitializer::Init(world); }
};

}  // namespace NorvoExternals::NorvoGameEconomics
