#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Templates (prefabs) by name. A builder fills in a fresh root object, already named after the
// template and placed under the instance's parent: it adds components, children and settings.
class TemplateRegistry final {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Replaces a template of the same name.
    void Register(std::string name, Builder builder);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    const Builder* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder, std::less<>> _builders;
};

}  // namespace engine
