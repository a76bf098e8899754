/*
 * Keeps the hooks in one vector that passes walk by reference. While a pass is running, additions
 * wait in a second vector and removals only set a flag, and the outermost pass folds both in when
 * it ends.
 */
#include "engine/runtime/HookList.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/runtime/Guarded.h"

namespace engine {

HookList::Id HookList::Add(int kind, Hook hook) {
    // Ids start at 1, which leaves 0 free for ScopedHook to mean no hook.
    Entry entry{++_lastId, kind, std::move(hook)};
    (_passes > 0 ? _addedDuringPass : _entries).push_back(std::move(entry));
    return _lastId;
}

bool HookList::Remove(Id id) {
    const auto matches = [id](const Entry& entry) { return entry.id == id && !entry.removed; };
    // A hook still waiting to be folded in is not being walked, so it can be erased at once.
    if (std::erase_if(_addedDuringPass, matches) > 0) {
        return true;
    }
    const auto found = std::find_if(_entries.begin(), _entries.end(), matches);
    if (found == _entries.end()) {
        return false;
    }
    if (_passes > 0) {
        // The hook may be the one running: it stays in place, and is passed over from now on.
        found->removed = true;
        _removedDuringPass = true;
    } else {
        _entries.erase(found);
    }
    return true;
}

void HookList::Run(int kind) {
    // A count and not a flag, since a hook may itself call Run: the inner pass then brings 2 down
    // to 1 and leaves the list alone.
    ++_passes;
    for (Entry& entry : _entries) {
        if (entry.kind != kind || entry.removed || !entry.hook) {
            continue;
        }
        Guarded("An engine hook", entry.hook);
    }
    if (--_passes == 0) {
        Settle();
    }
}

void HookList::Settle() {
    if (_removedDuringPass) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
        _removedDuringPass = false;
    }
    std::move(_addedDuringPass.begin(), _addedDuringPass.end(), std::back_inserter(_entries));
    _addedDuringPass.clear();
}

}  // namespace engine
