#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The engine's hooks of one run, by kind (the fixed step, or a frame phase). A pass runs the
// hooks of one kind in the order they were added. Hooks added during a pass are first run by
// the next one; a hook removed during a pass is not run after its removal, even in that pass.
// Main thread only.
class HookList final {
public:
    using Id = std::uint64_t;
    using Hook = std::function<void()>;

    Id Add(int kind, Hook hook);
    // False when there is no such hook (never added, or removed already).
    bool Remove(Id id);
    // A hook that throws is logged; the pass goes on with the next one.
    void Run(int kind);

private:
    struct Entry {
        Id id;
        int kind;
        Hook hook;
        bool removed = false;
    };
    // Folds the changes made during the passes in: the list never moves while a pass walks it.
    void Settle();

    std::vector<Entry> _entries;
    std::vector<Entry> _addedDuringPass;
    Id _lastId = 0;
    int _passes = 0;
    bool _removedDuringPass = false;
};

}  // namespace engine
