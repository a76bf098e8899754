#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Templates by name: what World::Instantiate and the object pools make copies of. Members whose
// names end in Prefab hold a template or its name. A builder fills in a fresh root object,
// already named after the template and placed under the instance's parent: it adds components,
// children and settings.
class TemplateRegistry final {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Replaces a template of the same name (a builder running meanwhile lives on to its end).
    void Register(std::string name, Builder builder);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // Null when there is no template of that name.
    std::shared_ptr<const Builder> Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::shared_ptr<const Builder>, std::less<>> _builders;
};

}  // namespace engine
