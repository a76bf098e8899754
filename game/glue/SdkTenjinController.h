#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "device/install_attribution/InstallAttribution.h"
#include "engine/core/ObjectRef.h"
#include "game/records/TrackerTypes.h"
#include "game/store/TenjinController.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

struct TenjinAttributionDTO;
class UserController;

// The install-attribution start-up: at the start and on each return to the foreground it takes
// the service's instance for the game's key, opts the player in and connects; going to the
// background does nothing. It can also turn the deferred deep link's ad network into the
// profile's install source, though no flow of the game asks for it.
class SdkTenjinController final : public TenjinController {
public:
    // The ad networks that name an install source, in the order they are tried; any other is
    // organic.
    static constexpr std::array<std::pair<TrackerTypes, std::string_view>, 2> ChannelIds{
        {{TrackerTypes::Google, "google"}, {TrackerTypes::Facebook, "facebook"}}};

    void Start() override;
    void OnApplicationPause(bool paused) override;

    device::InstallAttributionInstance* GetTenjinInstance() const override { return _tenjinInstance; }

    // Asks for the deferred deep link once the service has an instance, unless a request is out or
    // the profile's install source is already set (the request then stays out for the run).
    void GetDeeplink();

    // The install source the answer's ad network names: matched exactly, case included.
    static TrackerTypes InstallSource(const TenjinAttributionDTO& attribution);

private:
    void Connect();
    void OnDeferredDeeplink(const device::DeferredDeeplinkData& data);

    engine::ObjectRef<UserController> _userController;
    device::InstallAttributionInstance* _tenjinInstance = nullptr;
    bool _getDeepLinkInProgress = false;
    // A deep-link URI another service received, passed on when connecting; nothing receives one yet.
    std::string _deepLinkUriOtherService;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "TenjinController"};
};

}  // namespace quendle
