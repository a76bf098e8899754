#pragma once

namespace engine {
class TemplateRegistry;
}

namespace quendle {

class PopupController;

// The guild popup's layout made in code, with placeholder images: the panel, its tabs and pages,
// and the templates of its rows and chat items.
class GuildPopupContent final {
public:
    static constexpr float ChatMeasureWidth = 480.0f;

    // Registers the templates and names the popup on the controller.
    static void Register(PopupController& popups);
    static void RegisterTemplates(engine::TemplateRegistry& templates);
};

}  // namespace quendle
