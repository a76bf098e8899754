#pragma once

namespace norvo {

// The switches of the native ad-network and social-network plug-ins, which this platform does
// not have: both do nothing.
class FrameworkBridge final {
public:
    static void ToggleChartboostMute(bool mute) { (void)mute; }
    static void ToggleFacebookTracking(bool enabled) { (void)enabled; }
};

}  // namespace norvo
