#pragma once

namespace engine {
class TemplateRegistry;
}

namespace quendle {

// The guild screen's widgets made in code: its rows, chat items and chat rows, with placeholder
// images.
class GuildScreenContent final {
public:
    static constexpr const char* GuildItemTemplate = "GuildItem";
    static constexpr const char* GuildInfoItemTemplate = "GuildInfoItem";
    static constexpr const char* GuildMemberItemTemplate = "GuildMemberItem";
    static constexpr const char* GuildInfoChatItemTemplate = "GuildInfoChatItem";
    static constexpr const char* GuildUpdateChatItemTemplate = "GuildUpdateChatItem";
    // A row of the chat's recycled list: a bubble and a notice, one of them shown.
    static constexpr const char* GuildChatRowTemplate = "GuildChatRow";
    static constexpr float InfoChatItemHeight = 80.0f;
    static constexpr float RowWidth = 820.0f;
    static constexpr float RowHeight = 140.0f;

    static void RegisterTemplates(engine::TemplateRegistry& templates);
};

}  // namespace quendle
