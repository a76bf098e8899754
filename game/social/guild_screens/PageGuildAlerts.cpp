/*
 * Two confirmation pages that copy their record, turn the panel's back button off when shown, and
 * report the choice through the record's callbacks. Declining calls back at once. Confirming
 * blocks the panel's input, sends a request to the guild controller and calls back only when the
 * answer is a success.
 */
#include "game/social/guild_screens/PageGuildAlerts.h"

#include "game/social/guild_screens/GuildItemFill.h"
#include "game/social/guild_screens/GuildPageFill.h"
#include "game/social/guild_screens/PanelGuild.h"
#include "game/social/guilds/GuildController.h"

namespace quendle {

void PageGuildLeaveTeamAlert::ArrangePage(PopupArgs& args) {
    // The page keeps its own copy, so it does not depend on how long the caller's record lives. A
    // record of another type leaves the previous one in place.
    if (auto* record = dynamic_cast<GuildLeaveTeamAlertPopupArgs*>(&args)) {
        _args = std::make_shared<GuildLeaveTeamAlertPopupArgs>(*record);
    }
}

void PageGuildLeaveTeamAlert::SetUp() {
    if (PanelGuild* panel = Panel()) {
        panel->SetBackButtonStatus(false);
    }
}

void PageGuildLeaveTeamAlert::OnNotLeaveButtonClicked() {
    PlayClickSound();
    if (_args != nullptr && _args->OnNotLeaveGuild) {
        _args->OnNotLeaveGuild();
    }
}

void PageGuildLeaveTeamAlert::OnLeaveButtonClicked() {
    PlayClickSound();
    GuildController* guilds = _guildController.Get();
    // Checked before input is blocked, since no answer would come to free it after an early
    // return.
    if (_args == nullptr || guilds == nullptr) {
        return;
    }
    BlockInput();
    // The answer may come after the page is gone, so the callback holds a reference it can test
    // and not a plain this.
    engine::ObjectRef<PageGuildLeaveTeamAlert> self(this);
    guilds->LeaveGuild(_args->GuildInfo.guildId,
                       [self](ReturnCodes code, const std::vector<GetGuildResponseDTO>* suggested) {
                           PageGuildLeaveTeamAlert* page = self.Get();
                           if (page == nullptr || page->IsClosed()) {
                               return;
                           }
                           // Input is freed before the code is looked at, so a failed request
                           // gives the buttons back as well.
                           page->FreeInput();
                           // Success needs the code, the list of suggested guilds and a callback;
                           // otherwise the page stays as it is and the player can choose again.
                           if (code == ReturnCodes::OK && suggested != nullptr && page->_args->OnLeaveGuild) {
                               page->_args->OnLeaveGuild(*suggested);
                           }
                       });
}

void PageGuildChangeTeamAlert::ArrangePage(PopupArgs& args) {
    if (auto* record = dynamic_cast<GuildChangeTeamAlertPopupArgs*>(&args)) {
        _args = std::make_shared<GuildChangeTeamAlertPopupArgs>(*record);
    }
}

void PageGuildChangeTeamAlert::SetUp() {
    if (PanelGuild* panel = Panel()) {
        panel->SetBackButtonStatus(false);
    }
    // The record is read without a check because OnEnable runs SetUp only when IsArranged is true.
    // Both guilds are turned into row records first, so name and country code come from the same
    // conversion as on the other guild pages.
    const GuildDTO current = GuildPageFill::RowOf(_args->CurrentGuildInfo);
    const GuildDTO next = GuildPageFill::RowOf(_args->NewGuildInfo);
    GuildItemFill::SetText(_currentGuildNameText, current.guildName);
    GuildItemFill::SetFlag(_currentGuildFlagImage, current.countryCode);
    GuildItemFill::SetText(_newGuildNameText, next.guildName);
    GuildItemFill::SetFlag(_newGuildFlagImage, next.countryCode);
}

void PageGuildChangeTeamAlert::OnNotJoinButtonClicked() {
    PlayClickSound();
    if (_args != nullptr && _args->OnNotJoinGuild) {
        _args->OnNotJoinGuild();
    }
}

void PageGuildChangeTeamAlert::OnJoinButtonClicked() {
    PlayClickSound();
    GuildController* guilds = _guildController.Get();
    if (_args == nullptr || guilds == nullptr) {
        return;
    }
    BlockInput();
    engine::ObjectRef<PageGuildChangeTeamAlert> self(this);
    // Only the join to the new guild is requested here; no separate request to leave the current
    // one is sent.
    guilds->JoinGuild(_args->NewGuildInfo.guildId,
                      [self](ReturnCodes code, const GetGuildResponseDTO* guild) {
                          PageGuildChangeTeamAlert* page = self.Get();
                          if (page == nullptr || page->IsClosed()) {
                              return;
                          }
                          // As with leaving, input comes back whatever the result, and OnJoinGuild
                          // runs only with a guild in the answer.
                          page->FreeInput();
                          if (code == ReturnCodes::OK && guild != nullptr && page->_args->OnJoinGuild) {
                              page->_args->OnJoinGuild(*guild);
                          }
                      });
}

}  // namespace quendle
