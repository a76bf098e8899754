#pragma once

namespace engine {
class TemplateRegistry;
}

namespace norvo {

// Resource templates a module brings to the framework's scene. The module lives above the core,
// so its installer registers them when the scene is built (NorvoSceneOptions::extraInstallers).
class ModuleTemplates {
public:
    virtual ~ModuleTemplates() = default;
    virtual void RegisterTemplates(engine::TemplateRegistry& templates) = 0;
};

}  // namespace norvo
