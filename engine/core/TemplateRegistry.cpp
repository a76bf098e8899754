/*
 * Stores builders under template names and hands them out as shared pointers.
 */
#include "engine/core/TemplateRegistry.h"

namespace engine {

void TemplateRegistry::Register(std::string name, Builder builder) {
    // The entry gets a new pointer, so a builder already handed out by Find is left untouched.
    _builders[std::move(name)] = std::make_shared<const Builder>(std::move(builder));
}

std::shared_ptr<const TemplateRegistry::Builder> TemplateRegistry::Find(std::string_view name) const {
    const auto found = _builders.find(name);
    return found != _builders.end() ? found->second : nullptr;
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, builder] : _builders) {
        names.push_back(name);
    }
    return names;
}

}  // namespace engine
