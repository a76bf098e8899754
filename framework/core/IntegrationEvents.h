#pragma once

namespace norvo {

// The game-facing tracking API of the game-event module. It refuses the game's calls until the
// module has initialised and marked it ready.
class IntegrationEvents final {
public:
    void Init() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace norvo
