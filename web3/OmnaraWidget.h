#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/ConcurrentEvent.h"

namespace omnara {

class IMovableForBanner;

// The game's hold on the SDK's on-screen elements: banner moves, applied once the web3 platform
// login has completed and else held (the last one) until the SDK initialises, and the top-side
// widget's switch, passed on only while the platform client's transport is open. On its first
// use it collects every banner-aware element of the scene and of the objects kept across scenes;
// elements made later are never moved, and elements gone since are skipped. Main thread.
class OmnaraWidget final {
public:
    // The top-side widget's switch, for the SDK panel; its first use sets the class up too.
    static engine::ConcurrentEvent<bool>& ChangeTopSideWidgetStatus();

    static void AdjustHeightForBanner(float bannerHeight);
    static void ResetOmnaraUI();
    static void EnableTopSideWidget();
    static void DisableTopSideWidget();

private:
    struct Movable {
        engine::ObjectRef<engine::Component> component;
        IMovableForBanner* movable;
    };

    static void EnsureInitialized();
    static void OnOmnaraInitialized();
    static void ForEachMovable(const std::function<void(IMovableForBanner&)>& action);
    static void Hold(std::function<void()> action, const char* line);
    static void SwitchTopSideWidget(bool enabled);

    static inline bool _initialized = false;
    static inline std::vector<Movable> _movableForBanners;
    static inline std::function<void()> _action;
    static inline engine::ConcurrentEvent<bool> _changeTopSideWidgetStatus;
};

}  // namespace omnara
