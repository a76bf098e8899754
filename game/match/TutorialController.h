#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace quendle {

class ConfigController;
class UserController;

// Whether the first-gameplay tutorial is behind the player. The game does not start from the
// gameplay, so the answer is always yes and the tutorial is never played.
class TutorialController final : public engine::Component {
public:
    static constexpr std::string_view FirstGameplayTutorialCompletedKey = "FirstGameplayTutorialCompleted";

    void Start() override;

    // False at most once per installation, in its first session, when the game starts from the
    // gameplay; the key then records that the tutorial was offered.
    bool IsFirstGameplayTutorialCompleted();

private:
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<ConfigController> _configController;
};

}  // namespace quendle
