#pragma once

#include "framework/core/IModule.h"

namespace norvo {

class IDataSettings {
public:
    virtual ~IDataSettings() = default;
};

// The data module: the framework's stored records. Its operations come with the module.
class IDataManager : public virtual IModule {};

}  // namespace norvo
