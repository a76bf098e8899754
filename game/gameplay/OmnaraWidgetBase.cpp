/*
 * Both methods switch the widget's whole object, not just this component.
 */
#include "game/gameplay/OmnaraWidgetBase.h"

#include "engine/core/GameObject.h"

namespace quendle {

void OmnaraWidgetBase::Open() {
    GetGameObject().SetActive(true);
}

void OmnaraWidgetBase::Close() {
    GetGameObject().SetActive(false);
}

}  // namespace quendle
