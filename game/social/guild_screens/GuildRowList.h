#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "plugins/IVeltoScrollPoolItem.h"

namespace engine {
class GameObject;
}

namespace velto {
class VeltoVerticalScrollRectPoolController;
}

namespace quendle {

class GuildRowSlot;

// A guild screen list on the recycling list: only the rows near the view exist, and each is
// filled from the list's data when the recycling list places it. The first entry is on top.
class GuildRowList final : public engine::Component {
public:
    using Fill = std::function<void(engine::GameObject& row, int entry)>;

    engine::ObjectRef<velto::VeltoVerticalScrollRectPoolController> _pool;

    // Rebuilds the rows for `count` entries, scrolled to the top.
    void Show(int count, Fill fill);
    void Clear();
    int Count() const { return _count; }
    // Called by a row placed at a list position; positions past the last entry hide its body.
    void FillRow(GuildRowSlot& row, int index) const;

private:
    int _count = 0;
    Fill _fill;
};

// The recycling list's item on a row template: hands its placement to the list above it. The
// list shows every row it places, so an unused row hides its body instead.
class GuildRowSlot final : public engine::Component, public velto::IVeltoScrollPoolItem {
public:
    engine::ObjectRef<engine::GameObject> _body;

    void Setup(int index) override;
};

}  // namespace quendle
