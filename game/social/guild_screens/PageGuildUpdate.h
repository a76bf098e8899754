#pragma once

#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "game/social/guild_screens/GuildPageArgs.h"
#include "game/social/guild_screens/PageGuild.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace quendle {

// The leader's edit form of the guild: name, description and minimum level. The country is not
// sent; the backend checks the name.
class PageGuildUpdate final : public PageGuild {
public:
    engine::ObjectRef<engine::InputField> _nameInput;
    engine::ObjectRef<engine::InputField> _descriptionInput;
    engine::ObjectRef<engine::Text> _minLevelText;
    engine::ObjectRef<engine::Text> _errorText;
    engine::ObjectRef<engine::Button> _leftArrow;
    engine::ObjectRef<engine::Button> _rightArrow;

    void ArrangePage(PopupArgs& args) override;
    void OnMinLevelRequirementArrowButtonClicked(int changeValue);
    void OnNameInputFieldValueChanged(const std::string& text);
    void OnDescriptionInputFieldValueChanged(const std::string& text);
    void OnUpdateButtonClicked();

    int GuildUpdateMinLevelRequirement() const { return _guildUpdateMinLevelRequirement; }

protected:
    void SetUp() override;
    bool IsArranged() const override { return _args != nullptr; }

private:
    void SetArrows();
    // Writes the sent values into the panel's record of the player's guild, then reports it.
    void Apply(const std::string& name, const std::string& description);
    void Filter(engine::InputField* field, const std::string& text);

    std::shared_ptr<GuildUpdatePopupArgs> _args;
    int _guildUpdateStatus = 0;
    int _guildUpdateAvatar = 0;
    int _guildUpdateMinLevelRequirement = 0;
};

}  // namespace quendle
