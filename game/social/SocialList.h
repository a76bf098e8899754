#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace velto {
class VeltoVerticalScrollRectPoolController;
}

namespace quendle {

// The social screens' scrolled lists: a recycling list read top down. The recycling list counts
// its places from the bottom, so a screen pads its entries to the view's height (short lists
// start at the top) and maps each place to an entry from the top.
class SocialList final {
public:
    // Under `parent`, a widget "Rankings" of `size` whose child "ScrollView" (created inactive) is
    // the scroll view; the list sits on "Rankings", its places made from `itemTemplate`.
    static velto::VeltoVerticalScrollRectPoolController& Build(engine::World& world,
                                                               engine::GameObject& parent,
                                                               engine::Vector2 size, engine::Vector2 position,
                                                               const std::string& itemTemplate,
                                                               engine::Vector2 itemSize);
    // Rebuilds the list for `entries` entries from the top, scrolled to the top. `places` holds the
    // number of places before the list fills them, as EntryOfPlace needs it.
    static void Fill(velto::VeltoVerticalScrollRectPoolController& list, int entries, int& places);
    // The entry a place shows (0 is the top entry), or −1 for a place past the last entry.
    static int EntryOfPlace(int places, int entries, int index);
    // A row's country code as the flag table keys it.
    static std::string Lower(std::string text);
    // The scroll view object of a list made by Build.
    static engine::GameObject* ScrollView(velto::VeltoVerticalScrollRectPoolController& list);
};

}  // namespace quendle
