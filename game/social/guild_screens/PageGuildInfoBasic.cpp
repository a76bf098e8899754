/*
 * Shows the player's own guild and leads on to the edit and leave pages. ArrangePage keeps a copy
 * of the arguments, SetUp fills the view from it, and the click handlers pass the guild record and
 * the panel's callbacks on to the next page. The arguments must be in place before SetUp, which
 * reads them unchecked.
 */
#include "game/social/guild_screens/PageGuildInfoBasic.h"

#include "engine/core/GameObject.h"
#include "game/meta/profile/UserController.h"
#include "game/social/guild_screens/GuildItemFill.h"
#include "game/social/guild_screens/GuildPageFill.h"
#include "game/social/guild_screens/PanelGuild.h"

namespace quendle {

void PageGuildInfoBasic::ArrangePage(PopupArgs& args) {
    // Arguments of another type leave the earlier copy in place.
    if (auto* record = dynamic_cast<GuildInfoBasicPopupArgs*>(&args)) {
        _args = std::make_shared<GuildInfoBasicPopupArgs>(*record);
    }
}

void PageGuildInfoBasic::SetUp() {
    PanelGuild* panel = Panel();
    if (panel != nullptr) {
        panel->SetBackButtonStatus(false);
    }
    GuildItemFill::SetShown(_updateButton, false);
    GuildItemFill::SetShown(_leaveButton, false);
    GuildPageFill::Header(_guildInfoItem, _args->GuildInfo);
    const GuildDTO row = GuildPageFill::RowOf(_args->GuildInfo);
    GuildPageFill::Numbers(_totalScoreText, _weeklyHelpText, _requiredLevelText, _statusText, row);
    GuildItemFill::SetShown(_leaveButton, true);
    const UserController* user = _userController.Get();
    // Leadership is decided by comparing member ids; without a user controller the button stays
    // hidden.
    GuildItemFill::SetShown(_updateButton, user != nullptr && row.leaderMemberId == user->GetUserId());
    if (panel != nullptr) {
        panel->SetBackButtonStatus(true);
    }
}

void PageGuildInfoBasic::OnUpdateButtonClicked() {
    PlayClickSound();
    if (PanelGuild* panel = Panel(); panel != nullptr && _args != nullptr) {
        // The next page gets the same callback, so a finished update reports straight to the panel
        // and not through this page.
        panel->ShowGuildPage(GuildPages::GuildUpdate,
                             std::make_shared<GuildUpdatePopupArgs>(_args->GuildInfo, _args->OnUpdateGuild));
    }
}

void PageGuildInfoBasic::OnLeaveButtonClicked() {
    PlayClickSound();
    if (PanelGuild* panel = Panel(); panel != nullptr && _args != nullptr) {
        panel->ShowGuildPage(GuildPages::GuildLeaveTeamAlert,
                             std::make_shared<GuildLeaveTeamAlertPopupArgs>(
                                 _args->GuildInfo, _args->OnNotLeaveGuild, _args->OnLeaveGuild));
    }
}

}  // namespace quendle
