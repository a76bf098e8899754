#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
}

namespace quendle {

// A brick icon flying onto a popup's brick count, labelled with the bricks it carries.
class CollectBrickItem final : public engine::Component {
public:
    engine::ObjectRef<engine::Image> _brickImage;
    engine::ObjectRef<engine::Text> _brickText;

    void Initialize(const std::string& collectAmount) {
        if (_brickText) {
            _brickText->SetText(collectAmount);
        }
    }
};

}  // namespace quendle
