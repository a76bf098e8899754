#pragma once

#include "engine/core/Component.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

// The place of dynamic links in the starter scene. The game handles none: no link service is
// registered and no link reaches a screen, so the component only carries its logger.
class DynamicLinksController final : public engine::Component {
private:
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "DynamicLinksController"};
};

}  // namespace quendle
