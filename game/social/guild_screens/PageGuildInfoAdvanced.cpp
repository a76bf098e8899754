/*
 * Shows another guild's details and lets the player join it. Set-up hides the parts and asks the
 * panel for the guild; the answer goes to Fill, which keeps the guild and reveals the parts and
 * the join button. Joining then takes one of two ways: a player in a different guild is sent to
 * the change alert, while a player without one passes local checks before a join request is sent.
 * Refusals appear as a text on the page.
 */
#include "game/social/guild_screens/PageGuildInfoAdvanced.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/social/guild_screens/GuildItemFill.h"
#include "game/social/guild_screens/GuildPageFill.h"
#include "game/social/guild_screens/PanelGuild.h"
#include "game/social/guilds/GuildController.h"

namespace quendle {

void PageGuildInfoAdvanced::ArrangePage(PopupArgs& args) {
    if (auto* record = dynamic_cast<GuildInfoAdvancedPopupArgs*>(&args)) {
        _args = std::make_shared<GuildInfoAdvancedPopupArgs>(*record);
    }
}

void PageGuildInfoAdvanced::SetUp() {
    PanelGuild* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    panel->SetBackButtonStatus(false);
    // The page can be shown again for another guild, so the button, the old error and the parts
    // are hidden until the new answer fills them.
    GuildItemFill::SetShown(_joinButton, false);
    if (engine::Text* error = _joinErrorText.Get()) {
        error->GetGameObject().SetActive(false);
    }
    for (const auto* part : {&_infoPart, &_descriptionPart, &_membersPart}) {
        GuildItemFill::SetShown(*part, false);
    }
    engine::ObjectRef<PageGuildInfoAdvanced> self(this);
    // The guild may arrive after the page is gone, hence the tested reference.
    panel->GetForeignGuildInfo(_args->GuildId, [self](const GetGuildResponseDTO& guild) {
        if (PageGuildInfoAdvanced* page = self.Get()) {
            page->Fill(guild);
        }
    });
    panel->SetBackButtonStatus(true);
}

void PageGuildInfoAdvanced::Fill(const GetGuildResponseDTO& guild) {
    // Kept for the join button, which needs the member list and level requirement for its checks
    // and the whole guild for the change alert.
    _newGuildInfo = guild;
    GuildPageFill::Header(_guildInfoItem, guild);
    GuildItemFill::SetShown(_infoPart, true);
    const GuildDTO row = GuildPageFill::RowOf(guild);
    GuildPageFill::Numbers(_totalScoreText, _weeklyHelpText, _requiredLevelText, _statusText, row);
    GuildItemFill::SetShown(_descriptionPart, true);
    const UserController* user = _userController.Get();
    // Without a user controller an empty id is passed as the player's own.
    GuildPageFill::ShowMembers(_memberList.Get(), guild, user != nullptr ? user->GetUserId() : std::string());
    GuildItemFill::SetShown(_membersPart, true);
    GuildItemFill::SetShown(_joinButton, true);
}

void PageGuildInfoAdvanced::ShowJoinError(const char* message) {
    if (engine::Text* error = _joinErrorText.Get()) {
        error->SetText(message);
        error->GetGameObject().SetActive(true);
    }
}

void PageGuildInfoAdvanced::OnJoinButtonClicked() {
    PlayClickSound();
    PanelGuild* panel = Panel();
    // The fetched guild is empty until Fill has run, and without it there is nothing to check or
    // to hand to the alert.
    if (_args == nullptr || panel == nullptr || !_newGuildInfo) {
        return;
    }
    const std::optional<GetGuildResponseDTO>& current = _args->CurrentGuildInfo;
    // If the player is in guild 7 and the page shows guild 9, the alert takes over and the checks
    // below are skipped.
    if (current && current->guildId != _args->GuildId) {
        // The callback is copied into the lambda, so the alert can call it without going through
        // this page.
        auto onJoin = _args->OnJoinGuild;
        panel->ShowGuildPage(
            GuildPages::GuildChangeTeamAlert,
            std::make_shared<GuildChangeTeamAlertPopupArgs>(*current, *_newGuildInfo, _args->OnNotJoinGuild,
                                                            [onJoin](const GetGuildResponseDTO& guild) {
                                                                if (onJoin) {
                                                                    // True tells the callback that the player changed
                                                                    // guilds; the direct join below passes false.
                                                                    onJoin(true, guild);
                                                                }
                                                            }));
        return;
    }
    const GuildDTO row = GuildPageFill::RowOf(*_newGuildInfo);
    const UserController* user = _userController.Get();
    // A current guild with a different id has already returned above, so one found here is the
    // guild on the page.
    if (current) {
        ShowJoinError("* Already in the same team!");
        return;
    }
    // A count equal to the maximum is already full.
    if (static_cast<int>(row.members.size()) >= GameConstants::TOKEN_GUILD_MAX_MEMBER_COUNT) {
        ShowJoinError("* Team already full!");
        return;
    }
    // A level equal to the requirement passes: level 20 may join a guild that asks for 20, level
    // 19 may not. A missing user controller is refused with the same text.
    if (user == nullptr || user->GetUserLevel() < row.minLevelRequirement) {
        ShowJoinError("* Your level not enough!");
        return;
    }
    // The checks have passed, so an error from an earlier try is removed before the new request.
    if (engine::Text* error = _joinErrorText.Get()) {
        error->GetGameObject().SetActive(false);
    }
    GuildController* guilds = _guildController.Get();
    if (guilds == nullptr) {
        return;
    }
    // Blocking comes after the last early return, so from here on only the answer has to free the
    // input.
    BlockInput();
    engine::ObjectRef<PageGuildInfoAdvanced> self(this);
    guilds->JoinGuild(_args->GuildId, [self](ReturnCodes code, const GetGuildResponseDTO* guild) {
        PageGuildInfoAdvanced* page = self.Get();
        if (page == nullptr || page->IsClosed()) {
            return;
        }
        // Freed for success and failure alike, so the player can try again after an error.
        page->FreeInput();
        if (code == ReturnCodes::OK && guild != nullptr) {
            if (page->_args->OnJoinGuild) {
                page->_args->OnJoinGuild(false, *guild);
            }
        } else if (code == ReturnCodes::InvalidGuildLevelRequirement) {
            // The backend can refuse a level that passed the check above; its answer gets the same
            // text.
            page->ShowJoinError("* Your level not enough!");
        } else {
            page->ShowJoinError("* Something went wrong!");
        }
    });
}

}  // namespace quendle
