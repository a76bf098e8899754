#pragma once

#include "engine/core/TemplateRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/consent/ConsentManagementUI.h"
#include "framework/consent/ConsentManager.h"
#include "framework/consent/NewConsentPopUp.h"
#include "framework/core/ModuleTemplates.h"

namespace norvo {

// Binds the consent module for the framework's host and brings the consent pop-ups' resource
// templates, which the UI module shows on its canvases; the host-module list adds it.
class ConsentInstaller final : public engine::Installer, public ModuleTemplates {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IConsentManager>();
        container.BindSingle<ConsentManager, IConsentManager>();
    }
    void RegisterTemplates(engine::TemplateRegistry& templates) override {
        templates.Register(NewConsentPopUp::TemplateName,
                           [](engine::GameObject& root) { NewConsentPopUp::Build(root); });
        templates.Register(ConsentManagementUI::TemplateName,
                           [](engine::GameObject& root) { ConsentManagementUI::Build(root); });
    }
};

}  // namespace norvo
