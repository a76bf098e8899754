#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/di/Installer.h"

namespace engine {

// The framework modules' dependency-injection container: every binding is one shared instance
// under one type (a class or an interface it implements). Resolving a type that has no binding
// logs an error and gives nullptr. Binding a type that is already bound replaces the earlier
// binding, with a warning, so the last one bound wins. Main thread only.
class DiContainer final {
public:
    // Binds instance under each listed type; the instance's class must convert to every one.
    template <typename... Contracts, typename T>
    requires(sizeof...(Contracts) > 0 &&
             (std::is_convertible_v<T*, Contracts*> && ...)) void Bind(std::shared_ptr<T> instance) {
        if (!instance) {
            RefuseNull(typeid(T));
            return;
        }
        (Store(typeid(Contracts), std::static_pointer_cast<Contracts>(instance)), ...);
    }

    // Binds instance under its own class and each listed interface.
    template <typename... Interfaces, typename T>
    requires(std::is_convertible_v<T*, Interfaces*>&&...) void BindWithInterfaces(
        std::shared_ptr<T> instance) {
        Bind<T, Interfaces...>(std::move(instance));
    }

    // Creates one Impl and binds it under each listed type (Impl itself when none is listed).
    template <typename Impl, typename... Contracts>
    requires(std::is_default_constructible_v<Impl> &&
             (std::is_convertible_v<Impl*, Contracts*> && ...)) std::shared_ptr<Impl> BindSingle() {
        auto instance = std::make_shared<Impl>();
        if constexpr (sizeof...(Contracts) == 0) {
            Bind<Impl>(instance);
        } else {
            Bind<Contracts...>(instance);
        }
        return instance;
    }

    // The instance bound as T, or nullptr with an error line naming T.
    template <typename T>
    std::shared_ptr<T> Resolve() const {
        return std::static_pointer_cast<T>(Find(typeid(T), true));
    }

    // As Resolve, for optional dependencies: no log when T is unbound.
    template <typename T>
    std::shared_ptr<T> TryResolve() const {
        return std::static_pointer_cast<T>(Find(typeid(T), false));
    }

    // Fills a field from the binding of its type; false (logged, field untouched) when unbound.
    template <typename T>
    bool Inject(std::shared_ptr<T>& field) const {
        auto instance = Resolve<T>();
        if (!instance) {
            return false;
        }
        field = std::move(instance);
        return true;
    }

    template <typename T>
    bool HasBinding() const {
        return _bindings.contains(typeid(T));
    }

    // Removes the bindings of the listed types; returns how many there were. The instances live on
    // in whoever still holds them.
    template <typename... Contracts>
    int Unbind() {
        return (0 + ... + static_cast<int>(_bindings.erase(typeid(Contracts))));
    }

    void Install(Installer& installer) { installer.InstallBindings(*this); }

    std::size_t Size() const { return _bindings.size(); }
    void Clear() { _bindings.clear(); }

    // Readable C++ name of a type, for log lines.
    static std::string TypeName(std::type_index type);

private:
    void Store(std::type_index type, std::shared_ptr<void> instance);
    std::shared_ptr<void> Find(std::type_index type, bool logMissing) const;
    static void RefuseNull(std::type_index type);

    // Each pointer is already converted to its key type, so casting it back is exact even under
    // multiple inheritance.
    std::unordered_map<std::type_index, std::shared_ptr<void>> _bindings;
};

}  // namespace engine
