#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
class World;
class GameObject;
}  // namespace engine

namespace norvo {

// The framework's consent pop-up (template "NewConsentPopUp"): yes stores the player's
// acceptance, after which the waiting consent request applies full consent; no applies consent
// with both values off at once and leaves the pop-up to be offered again at the next start.
// Either answer hides the pop-up, which its opener keeps for reuse.
class NewConsentPopUp final : public engine::Component {
public:
    static constexpr const char* TemplateName = "NewConsentPopUp";

    // The template: a backdrop over the whole screen, a card with a title and the description,
    // and the filled yes and no buttons (their captions in the child "Label") bound to the
    // handlers below. Inactive until shown.
    static NewConsentPopUp& Create(engine::World& world, engine::GameObject* parent = nullptr);
    // Fills a template's root object with the pop-up.
    static NewConsentPopUp& Build(engine::GameObject& root);

    void SetButtonTexts(const std::string& yesText, const std::string& noText,
                        const std::string& description);
    void OnYesButtonClick();
    void OnNoButtonClick();

    engine::Text* _description = nullptr;
    engine::Text* _yesButtonText = nullptr;
    engine::Text* _noButtonText = nullptr;
};

}  // namespace norvo
