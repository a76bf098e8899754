/*
 * At start, gives the canvas its ultra-wide reference resolution, provided a scaler is set and the
 * screen qualifies.
 */
#include "game/gameplay/UltraWideScreenScaler.h"

#include "engine/ui/CanvasScaler.h"
#include "game/core/QuendleUtil.h"

namespace quendle {

void UltraWideScreenScaler::Start() {
    if (CanvasScaler && QuendleUtil::IsUltraWide()) {
        CanvasScaler->SetReferenceResolution(UltraWideReferanceResolution);
    }
}

}  // namespace quendle
