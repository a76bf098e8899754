#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

// A chat bubble: as high as its measured text plus the template's initial size, its content
// shifted right for the player's own message and left for the others'.
class GuildUpdateChatItem final : public engine::Component {
public:
    engine::ObjectRef<engine::RectTransform> _messageContent;
    engine::ObjectRef<engine::Text> _senderNameText;
    engine::ObjectRef<engine::Text> _messageText;
    engine::ObjectRef<engine::GameObject> _highlight;
    engine::ObjectRef<engine::RectTransform> _rectTransform;
    // The template's size over the measured text; the chat's rows are laid out by it.
    static constexpr float DefaultInitialSize = 200.0f;

    float _guildChatMessageContentLayoutOffset = 260.0f;
    float _initialGuildChatItemSize = DefaultInitialSize;

    void Init(const std::string& senderName, const std::string& message, float messageHeight,
              bool isMyMessage);
};

}  // namespace quendle
