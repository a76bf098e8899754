#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace omnara {

// Keeps its object across scene changes; a later copy (a scene loaded again) removes its own
// object and leaves the first.
class DontDestroyOnLoad final : public engine::Component {
public:
    void Awake() override;

private:
    static inline engine::ObjectRef<DontDestroyOnLoad> _instance;
};

}  // namespace omnara
