/*
 * Holds the non-template half of the container: storing, finding and naming bindings by type. The
 * header's templates convert pointers to and from void around these calls.
 */
#include "engine/di/DiContainer.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

std::string DiContainer::TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is freed here, after name has copied it.
    std::free(demangled);
    return name;
}

void DiContainer::Store(std::type_index type, std::shared_ptr<void> instance) {
    // Passes a copy, so instance still holds the pointer when an existing entry has to be
    // replaced.
    auto [entry, inserted] = _bindings.try_emplace(type, instance);
    if (!inserted) {
        Log::Warning("[DI] " + TypeName(type) + " was already bound; the new binding replaces it");
        entry->second = std::move(instance);
    }
}

std::shared_ptr<void> DiContainer::Find(std::type_index type, bool logMissing) const {
    auto entry = _bindings.find(type);
    if (entry == _bindings.end()) {
        if (logMissing) {
            Log::Error("[DI] No binding for " + TypeName(type));
        }
        return nullptr;
    }
    return entry->second;
}

void DiContainer::RefuseNull(std::type_index type) {
    Log::Error("[DI] Refused to bind a null " + TypeName(type));
}

}  // namespace engine
