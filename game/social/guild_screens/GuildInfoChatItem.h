#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quendle {

// A notice line of the guild chat; a member joining is highlighted.
class GuildInfoChatItem final : public engine::Component {
public:
    engine::ObjectRef<engine::Text> _infoMessageText;
    engine::ObjectRef<engine::GameObject> _highlight;

    void Init(const std::string& infoMessage, bool isJoinInfo);
};

}  // namespace quendle
