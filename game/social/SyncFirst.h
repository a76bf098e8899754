#pragma once

#include "engine/core/ObjectRef.h"
#include "game/meta/profile/SyncController.h"

namespace quendle {

// A social panel's start: a profile with changes not yet uploaded is synced first, so the
// backend ranks what the player sees. The panel's success handler runs at once when nothing
// waits; either handler runs only while the panel still exists.
template <class Panel>
void SyncFirst(SyncController* sync, Panel& panel, void (Panel::*onSuccess)(), void (Panel::*onFail)()) {
    if (sync == nullptr || sync->IsUserFullySynced()) {
        (panel.*onSuccess)();
        return;
    }
    const engine::ObjectRef<Panel> self(&panel);
    sync->SyncNow(
        [self, onSuccess] {
            if (Panel* live = self.Get()) {
                (live->*onSuccess)();
            }
        },
        [self, onFail] {
            if (Panel* live = self.Get()) {
                (live->*onFail)();
            }
        });
}

}  // namespace quendle
