/*
 * Checks and sends the guild panel's create and search forms and applies the replies. Each edit
 * passes through FilterInput, and a click then checks the whole name with NameError before
 * anything is sent. Both requests show the preloader first and hide it at the start of the reply,
 * which reaches the panel through a testable reference and is dropped once the panel is closed. A
 * created guild becomes the stored own guild and opens the first tab; found guilds are kept and
 * shown as rows.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/social/guild_screens/GuildNamePattern.h"
#include "game/social/guild_screens/GuildRowList.h"
#include "game/social/guild_screens/PanelGuild.h"
#include "game/social/guilds/GuildController.h"

// The create form and the search of the guild panel.
namespace quendle {
namespace {

void ShowError(const engine::ObjectRef<engine::Text>& text, const std::string& message) {
    if (engine::Text* target = text.Get()) {
        target->SetText(message);
        target->GetGameObject().SetActive(true);
    }
}

void HideError(const engine::ObjectRef<engine::Text>& text) {
    if (engine::Text* target = text.Get()) {
        target->GetGameObject().SetActive(false);
    }
}

std::string TextOf(const engine::ObjectRef<engine::InputField>& field) {
    const engine::InputField* target = field.Get();
    return target != nullptr ? target->GetText() : std::string();
}

}  // namespace

// Cuts the last character when the text does not fit the pattern, so "Ab!" becomes "Ab". SetText
// raises the change handler again, so a text that still does not fit is cut further until it fits
// or is empty. Testing for empty first also keeps size() - 1 from wrapping around.
void PanelGuild::FilterInput(engine::InputField* field, const std::string& text) {
    if (field == nullptr || text.empty() || IsGuildText(text)) {
        return;
    }
    field->SetText(text.substr(0, text.size() - 1));
}

void PanelGuild::OnCreateGuildNameInputFieldValueChanged(const std::string& text) {
    FilterInput(_createNameInput.Get(), text);
}

void PanelGuild::OnCreateGuildDescriptionInputFieldValueChanged(const std::string& text) {
    FilterInput(_createDescriptionInput.Get(), text);
}

void PanelGuild::OnSearchGuildNameInputFieldValueChanged(const std::string& text) {
    FilterInput(_searchInput.Get(), text);
}

// The right arrow needs a level that covers the next step, not just the present value: with a step
// of 5, level 12 could go from 5 to 10 but not on to 15. The left arrow stops at 0. Without a user
// controller the level counts as 0.
void PanelGuild::SetCreateArrows() {
    const UserController* user = _userController.Get();
    const int level = user != nullptr ? user->GetUserLevel() : 0;
    if (engine::Button* right = _createRightArrow.Get()) {
        right->SetInteractable(level >= _guildCreateMinLevelRequirement +
                                            GameConstants::TOKEN_GUILD_CREATE_LEVEL_FREQUENCY);
    }
    if (engine::Button* left = _createLeftArrow.Get()) {
        left->SetInteractable(_guildCreateMinLevelRequirement > 0);
    }
    if (engine::Text* text = _createMinLevelText.Get()) {
        text->SetText(std::to_string(_guildCreateMinLevelRequirement));
    }
}

// Only the sign of changeValue matters, and 0 counts as up. The value is not clamped here: its
// range is kept by SetCreateArrows, which has to run after each change to switch off the arrow
// that would leave it.
void PanelGuild::OnCreateGuildMinLevelRequirementArrowButtonClicked(int changeValue) {
    PlayClickButtonAudio();
    const int step = GameConstants::TOKEN_GUILD_CREATE_LEVEL_FREQUENCY;
    _guildCreateMinLevelRequirement += changeValue >= 0 ? step : -step;
    SetCreateArrows();
}

// Returns the first error found, or an empty string for a good name. "Ab" fails on length before
// its characters are looked at, while "Ab$c" is long enough and fails on the pattern. The search
// uses the same rules, so a search text needs three characters too.
std::string PanelGuild::NameError(const std::string& name) const {
    if (name.empty()) {
        return "* Team name cannot be empty!";
    }
    if (name.size() <= 2) {
        return "* At least 3 character needed!";
    }
    if (!IsGuildText(name)) {
        return "* Invalid character!";
    }
    return {};
}

void PanelGuild::OnCreateGuildButtonClicked() {
    PlayClickButtonAudio();
    const std::string name = TextOf(_createNameInput);
    const std::string description = TextOf(_createDescriptionInput);
    std::string error = NameError(name);
    const UserController* user = _userController.Get();
    // Gold is looked at only when the name is good, so a name error is shown first. A missing user
    // controller is treated as not enough gold.
    if (error.empty() &&
        (user == nullptr || user->GetGold() < GameConstants::TOKEN_GUILD_CREATE_GOLD_AMOUNT)) {
        error = "* Not enough gold!";
    }
    GuildController* guilds = _guildController.Get();
    if (!error.empty() || guilds == nullptr) {
        ShowError(_createErrorText, error);
        return;
    }
    HideError(_createErrorText);
    SetShown(_warning, false);
    SetPreloader(true);
    engine::ObjectRef<PanelGuild> self(this);
    guilds->CreateGuild(name, description, _guildCreateMinLevelRequirement, _guildCreateAvatar,
                        _guildCreateStatus, [self](ReturnCodes code, const GetGuildResponseDTO* guild) {
                            PanelGuild* panel = self.Get();
                            if (panel == nullptr || panel->IsClosed()) {
                                return;
                            }
                            panel->SetPreloader(false);
                            if (code != ReturnCodes::OK || guild == nullptr) {
                                return;
                            }
                            panel->SetShown(panel->_warning, false);
                            // Gold is taken from the local profile only after the backend has
                            // accepted the guild, so a refused request costs nothing here.
                            if (UserController* owner = panel->_userController.Get()) {
                                owner->ConsumeGold(GameConstants::TOKEN_GUILD_CREATE_GOLD_AMOUNT);
                            }
                            // The suggestions were read for a player without a guild and are
                            // dropped. ShowTab comes last so that it finds the new guild already
                            // stored.
                            panel->_appropriateJoinableGuilds.reset();
                            panel->_selfGuildInfo = *guild;
                            panel->ShowTab(GuildTabs::Tab1);
                        });
}

void PanelGuild::OnSearchGuildsButtonClicked() {
    PlayClickButtonAudio();
    const std::string text = TextOf(_searchInput);
    const std::string error = NameError(text);
    GuildController* guilds = _guildController.Get();
    if (!error.empty() || guilds == nullptr) {
        ShowError(_searchErrorText, error);
        return;
    }
    HideError(_searchErrorText);
    SetShown(_warning, false);
    SetShown(_noGuildsWarning, false);
    SetPreloader(true);
    engine::ObjectRef<PanelGuild> self(this);
    guilds->SearchAppropriateGuilds(
        text, [self](ReturnCodes code, const std::vector<GetGuildResponseDTO>* found) {
            PanelGuild* panel = self.Get();
            if (panel == nullptr || panel->IsClosed()) {
                return;
            }
            panel->SetPreloader(false);
            if (code != ReturnCodes::OK || found == nullptr) {
                panel->SetShown(panel->_warning, true);
                return;
            }
            panel->SetShown(panel->_warning, false);
            // An empty result is a good answer with a notice of its own, apart from the warning
            // for a failed request.
            panel->SetShown(panel->_noGuildsWarning, found->empty());
            // The rows are built from the panel's own stored result and not from the reply
            // pointer.
            panel->_appropriateSearchedGuilds = *found;
            panel->BuildGuildRows(panel->_searchList.Get(), *panel->_appropriateSearchedGuilds);
        });
}

}  // namespace quendle
