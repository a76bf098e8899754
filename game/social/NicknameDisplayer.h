#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

// A nickname with its flag, the pair centred by the text's rendered width once the text has
// been laid out. Nothing in the game fills one yet.
class NicknameDisplayer final : public engine::Component {
public:
    // The flag's own width and spacing that the centring leaves out.
    static constexpr float FlagAllowance = 63.03f;

    engine::ObjectRef<engine::RectTransform> Parent;
    engine::ObjectRef<engine::Image> FlagImage;
    engine::ObjectRef<engine::Text> NameText;
    engine::ObjectRef<engine::CanvasGroup> Group;

    void Start() override;
    void InitUser(const std::string& nickname, const std::string& countryCode);

private:
    engine::Routine Centre();
};

}  // namespace quendle
