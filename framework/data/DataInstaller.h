#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/data/DataManager.h"

namespace norvo {

// Binds the data module for the framework's host; the host-module list adds it.
class DataInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IDataManager>();
        container.BindSingle<DataManager, IDataManager>();
    }
};

}  // namespace norvo
