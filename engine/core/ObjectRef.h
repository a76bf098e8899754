#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/MissingObjectError.h"
#include "engine/core/Object.h"

namespace engine {

// A weak handle to a GameObject or Component: reads as null once the object is destroyed, so
// components can keep references across frames without dangling.
template <class T>
class ObjectRef final {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT: a null handle reads like a null pointer
    ObjectRef(T* object)          // NOLINT: handles are made from plain pointers everywhere
        : _object(object), _life(object != nullptr ? object->Life() : nullptr) {}
    ObjectRef(T& object) : ObjectRef(&object) {}  // NOLINT: as above

    template <class U>
    requires std::is_convertible_v<U*, T*> ObjectRef(
        const ObjectRef<U>& other)  // NOLINT: derived-to-base like pointers
        : ObjectRef(other.Get()) {}

    T* Get() const { return _life != nullptr && _life->alive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Throws MissingObjectError when the object is gone.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    void Reset() {
        _object = nullptr;
        _life.reset();
    }

    template <class U>
    ObjectRef<U> As() const {
        return ObjectRef<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjectRef& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const ObjectRef& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* object = Get();
        if (object == nullptr) {
            throw MissingObjectError(std::string("The ") + typeid(T).name() +
                                     " behind this reference has been destroyed or was never set");
        }
        return *object;
    }

    T* _object = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

}  // namespace engine
