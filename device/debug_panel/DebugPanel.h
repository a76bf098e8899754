#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace device {

// One entry of the panel: an int value (a field and its "Set" button), a bool value (a toggle)
// or a button.
struct DebugPanelEntry final {
    enum class Kind { Int, Bool, Button };

    std::string name;
    Kind kind = Kind::Button;
    std::function<int()> readInt;
    std::function<void(int)> writeInt;
    std::function<bool()> readBool;
    std::function<void(bool)> writeBool;
    std::function<void()> press;
};

// The stand-in of the platform's debug panel: a canvas "DebugPanel" kept across scenes with one
// widget per entry, named after it, so a runner script clicks "DebugPanel/<name>" (a value's
// field is "DebugPanel/<name>/Field", its button "DebugPanel/<name>/Set"). A value is read
// again whenever the panel is refreshed.
class DebugPanel final {
public:
    static constexpr const char* RootName = "DebugPanel";

    // Null, building nothing, unless the panel's setting enables it; the panel already built
    // when there is one.
    static engine::GameObject* Build(engine::World& world, std::vector<DebugPanelEntry> entries);
    // Shows each value's current reading.
    static void Refresh(engine::GameObject& panel);
};

}  // namespace device
