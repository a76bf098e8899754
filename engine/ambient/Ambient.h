#pragma once

#include <atomic>
#include <mutex>
#include <utility>

namespace engine {

// One slot of process-wide state that code reaches without being handed it: a service's
// Current(), a locator, a record the run installs. Every slot enlists itself in one registry the
// first time it is set, so AmbientRegistry::ResetAll puts all of them back to their start-up
// state without anyone listing them.
class AmbientSlot {
public:
    AmbientSlot(const AmbientSlot&) = delete;
    AmbientSlot& operator=(const AmbientSlot&) = delete;

    virtual ~AmbientSlot();

protected:
    constexpr AmbientSlot() = default;

    void Enlist();

private:
    friend class AmbientRegistry;
    virtual void Reset() = 0;

    std::once_flag _enlisted;
};

class AmbientRegistry final {
public:
    // Every enlisted slot back to its start-up state, every registered reset run; the test
    // harnesses call it before and after each test. It clears the slots of objects that install
    // themselves while they live (an engine, its services) too, so it runs when none is alive.
    static void ResetAll();

private:
    friend class AmbientSlot;
    static void Add(AmbientSlot& slot);
    static void Remove(AmbientSlot& slot);
};

template <class T>
class Ambient;

// The current object of a kind, or null. Atomic, so other threads may read it while the main
// thread swaps it.
template <class T>
class Ambient<T*> final : public AmbientSlot {
public:
    constexpr Ambient() = default;

    T* Get() const { return _value.load(); }
    // The one that was current before.
    T* Set(T* value) {
        Enlist();
        return _value.exchange(value);
    }
    // `replacement` takes over only while `expected` is the current one.
    bool Replace(T* expected, T* replacement) {
        return _value.compare_exchange_strong(expected, replacement);
    }

private:
    void Reset() override { _value.store(nullptr); }

    std::atomic<T*> _value{nullptr};
};

// A value the run installs (a record, a handle, a callback), read on the main thread; a fresh T
// is its start-up state.
template <class T>
class Ambient final : public AmbientSlot {
public:
    Ambient() = default;

    const T& Get() const { return _value; }
    // The value that was current before.
    T Set(T value) {
        Enlist();
        return std::exchange(_value, std::move(value));
    }

private:
    void Reset() override { _value = T{}; }

    T _value{};
};

// State a module keeps its own way (a folder, a settings cache, a singleton's contents), put back
// by its own function when the registry resets. Defined at namespace scope beside that state.
class AmbientReset final : public AmbientSlot {
public:
    explicit AmbientReset(void (*reset)()) : _reset(reset) { Enlist(); }

private:
    void Reset() override { _reset(); }

    void (*_reset)();
};

}  // namespace engine
