#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/sprite/Texture.h"
#include "game/store/FacebookController.h"

namespace quendle {

// Asks the social network for a picture until one comes, a second of real time after each
// failed answer, then hands it to `keep`. Runs as a routine of the component that shows or keeps
// the picture, so it ends with it.
class ProfilePictureFetch final {
public:
    using Ask = std::function<void(FacebookController::GraphCallback)>;
    using Keep = std::function<void(std::shared_ptr<const engine::Texture>)>;

    static constexpr double RetrySeconds = 1.0;

    static engine::Routine Run(Ask ask, Keep keep);
};

}  // namespace quendle
