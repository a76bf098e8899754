#pragma once

namespace engine {

class DiContainer;

// Binds one module's set of things into the container (its settings, its managers). Installers run
// in the order the host gives them; one that may run twice should unbind what it bound before.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace engine
