/*
 * Lets the leader edit the guild and sends the result to the backend. SetUp copies the current
 * values into the inputs and the edit fields, the arrow and input handlers change them, and
 * OnUpdateButtonClicked sends them with the input blocked. Only an OK answer reaches Apply, which
 * writes the values into the kept guild record and then tells the panel through OnUpdateGuild.
 */
#include "game/social/guild_screens/PageGuildUpdate.h"

#include "engine/core/GameObject.h"
#include "engine/json/RecordJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/social/guild_screens/GuildItemFill.h"
#include "game/social/guild_screens/GuildNamePattern.h"
#include "game/social/guild_screens/GuildPageFill.h"
#include "game/social/guild_screens/PanelGuild.h"
#include "game/social/guilds/GuildController.h"

namespace quendle {
namespace {

// A missing input field reads as empty text, which is then sent like typed text.
std::string TextOf(const engine::ObjectRef<engine::InputField>& field) {
    const engine::InputField* target = field.Get();
    return target != nullptr ? target->GetText() : std::string();
}

}  // namespace

void PageGuildUpdate::ArrangePage(PopupArgs& args) {
    if (auto* record = dynamic_cast<GuildUpdatePopupArgs*>(&args)) {
        _args = std::make_shared<GuildUpdatePopupArgs>(*record);
    }
}

void PageGuildUpdate::SetUp() {
    PanelGuild* panel = Panel();
    if (engine::Text* error = _errorText.Get()) {
        error->GetGameObject().SetActive(false);
    }
    if (panel != nullptr) {
        panel->SetBackButtonStatus(true);
    }
    const GuildDTO row = GuildPageFill::RowOf(_args->GuildInfo);
    // Status and avatar have no control on this form; they are held here so that the update sends
    // them back unchanged.
    _guildUpdateStatus = row.status;
    _guildUpdateAvatar = row.avatar;
    _guildUpdateMinLevelRequirement = row.minLevelRequirement;
    SetArrows();
    if (engine::InputField* name = _nameInput.Get()) {
        // Set without notifying, so that filling the form does not run the value handlers and
        // their filter.
        name->SetTextWithoutNotify(row.guildName);
    }
    if (engine::InputField* description = _descriptionInput.Get()) {
        description->SetTextWithoutNotify(row.guildDescription);
    }
}

// Refreshes the arrows and the number after a change of the minimum level. The right arrow works
// only if the player's own level reaches the next step: with a step of 10 and a level of 25, it is
// on at 10 (25 >= 20) and off at 20 (25 < 30). Without a user the level counts as 0.
void PageGuildUpdate::SetArrows() {
    const UserController* user = _userController.Get();
    const int level = user != nullptr ? user->GetUserLevel() : 0;
    if (engine::Button* right = _rightArrow.Get()) {
        right->SetInteractable(level >= _guildUpdateMinLevelRequirement +
                                            GameConstants::TOKEN_GUILD_CREATE_LEVEL_FREQUENCY);
    }
    if (engine::Button* left = _leftArrow.Get()) {
        left->SetInteractable(_guildUpdateMinLevelRequirement > 0);
    }
    GuildItemFill::SetText(_minLevelText, std::to_string(_guildUpdateMinLevelRequirement));
}

void PageGuildUpdate::OnMinLevelRequirementArrowButtonClicked(int changeValue) {
    PlayClickSound();
    const int step = GameConstants::TOKEN_GUILD_CREATE_LEVEL_FREQUENCY;
    // Only the sign of changeValue counts, and 0 goes up. The range is held by the arrows that
    // SetArrows switches off, so it has to run after each change.
    _guildUpdateMinLevelRequirement += changeValue >= 0 ? step : -step;
    SetArrows();
}

void PageGuildUpdate::Filter(engine::InputField* field, const std::string& text) {
    // Empty text passes unchecked, which also keeps size() - 1 from wrapping round.
    if (field != nullptr && !text.empty() && !IsGuildText(text)) {
        field->SetText(text.substr(0, text.size() - 1));
    }
}

void PageGuildUpdate::OnNameInputFieldValueChanged(const std::string& text) {
    Filter(_nameInput.Get(), text);
}

void PageGuildUpdate::OnDescriptionInputFieldValueChanged(const std::string& text) {
    Filter(_descriptionInput.Get(), text);
}

void PageGuildUpdate::Apply(const std::string& name, const std::string& description) {
    PanelGuild* panel = Panel();
    std::optional<GetGuildResponseDTO>* kept = panel != nullptr ? &panel->SelfGuildInfo() : nullptr;
    // Writes into the panel's record if it holds one, otherwise into this page's own copy of the
    // arguments. The reference matters: the assignment to record.guild below changes that stored
    // record itself.
    GetGuildResponseDTO& record = kept != nullptr && *kept ? **kept : _args->GuildInfo;
    GuildDTO row = GuildPageFill::RowOf(record);
    row.guildName = name;
    row.guildDescription = description;
    row.minLevelRequirement = _guildUpdateMinLevelRequirement;
    row.avatar = _guildUpdateAvatar;
    row.status = _guildUpdateStatus;
    // The guild is stored as a JSON value, so the edited row has to be converted back before it
    // counts.
    record.guild = engine::RecordJson::ToValue(row);
    _args->GuildInfo = record;
    if (_args->OnUpdateGuild) {
        // The callback gets a separate copy because the panel assigns its argument to the very
        // record that this reference may point to.
        const GetGuildResponseDTO updated = record;
        _args->OnUpdateGuild(updated);
    }
}

void PageGuildUpdate::OnUpdateButtonClicked() {
    PlayClickSound();
    GuildController* guilds = _guildController.Get();
    if (_args == nullptr || guilds == nullptr) {
        return;
    }
    BlockInput();
    // Both texts are captured by value, so Apply stores exactly what was sent, whatever the inputs
    // hold when the answer comes.
    const std::string name = TextOf(_nameInput);
    const std::string description = TextOf(_descriptionInput);
    engine::ObjectRef<PageGuildUpdate> self(this);
    guilds->UpdateGuild(_args->GuildInfo.guildId, name, description, _guildUpdateMinLevelRequirement,
                        _guildUpdateAvatar, _guildUpdateStatus, [self, name, description](ReturnCodes code) {
                            PageGuildUpdate* page = self.Get();
                            // An answer for a page that is gone or closed is dropped before
                            // anything is touched, so the kept record is not changed by it.
                            if (page == nullptr || page->IsClosed()) {
                                return;
                            }
                            // Input is freed before the code is checked; a failed update thus
                            // leaves the form usable with its texts intact.
                            page->FreeInput();
                            if (code != ReturnCodes::OK) {
                                return;
                            }
                            page->Apply(name, description);
                        });
}

}  // namespace quendle
