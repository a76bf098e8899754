/*
 * Ties a widget's object to the remote switch: Awake destroys it at once or waits for
 * OnRemoteInitialized to decide, while Open and Close only change whether it is active.
 */
#include "web3/OmnaraWidgetBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "web3/OmnaraRemoteController.h"

namespace omnara {

void OmnaraWidgetBase::Awake() {
    if (OmnaraRemoteController::IsDisposed()) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    // The gate may answer after the widget's scene is gone.
    const engine::ObjectRef<OmnaraWidgetBase> self = this;
    // Captures the reference instead of this, so a late answer finds null and does nothing.
    OmnaraRemoteController::SubscribeToInit([self] {
        if (OmnaraWidgetBase* widget = self.Get()) {
            widget->OnRemoteInitialized();
        }
    });
}

void OmnaraWidgetBase::OnRemoteInitialized() {
    if (!OmnaraRemoteController::IsOmnaraActive()) {
        GetWorld().Destroy(GetGameObject());
    }
}

void OmnaraWidgetBase::Open() {
    GetGameObject().SetActive(true);
}

void OmnaraWidgetBase::Close() {
    GetGameObject().SetActive(false);
}

}  // namespace omnara
