/*
 * Runs the guild screen: waits for the user sync, opens the first tab and switches between tabs
 * and the pages above them. ShowTab chooses the content by whether the player is in a guild and
 * gets its data from the Read methods, which hand over a kept record or ask the guild controller
 * behind the preloader. Pages receive callbacks that end in OnJoinGuild, OnLeaveGuild or
 * OnUpdateGuild. These change the kept records, which are what the tabs are built from, so they
 * must be up to date before a tab is shown again. Late answers go through an ObjectRef and
 * IsClosed before they touch the panel.
 */
#include "game/social/guild_screens/PanelGuild.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/records/GuildDTO.h"
#include "game/social/chat/ChatController.h"
#include "game/social/guild_screens/GuildInfoItem.h"
#include "game/social/guild_screens/GuildItem.h"
#include "game/social/guild_screens/GuildItemFill.h"
#include "game/social/guild_screens/GuildMemberItem.h"
#include "game/social/guild_screens/GuildPageArgs.h"
#include "game/social/guild_screens/GuildPageFill.h"
#include "game/social/guild_screens/GuildPopup.h"
#include "game/social/guild_screens/GuildRowList.h"
#include "game/social/guild_screens/PageGuild.h"
#include "game/social/guilds/GuildController.h"

namespace quendle {
namespace {

// Both title sets are indexed by tab less one and must match the contents chosen in ShowTab: Tab2
// gives index 1, which is "team" for a member and "create" for anyone else.
const std::array<const char*, 3> TabJoinedGuildTitles{"chat", "team", "search"};
const std::array<const char*, 3> TabNotJoinedGuildTitles{"team", "create", "search"};
const engine::Color SelectedTabColor = engine::Color::FromBytes(255, 255, 255, 33);
const engine::Color UnselectedTabColor = engine::Color::FromBytes(35, 35, 35, 255);

}  // namespace

void PanelGuild::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _guildController = locator->GuildController;
        _syncController = locator->SyncController;
        _chatController = locator->ChatController;
    }
    // Zero is not a real tab. It makes the first call of OnGuildTabButtonClicked(Tab1) count as a
    // change; starting at Tab1 would make that call do nothing.
    _currentGuildTab = static_cast<GuildTabs>(0);
    _currentGuildPage = GuildPages::None;
    _guildJoinNew = false;
    _guildChatOnlineUserCount = 1;
    _guildCreateStatus = 1;
    _guildCreateAvatar = 1;
    _guildCreateMinLevelRequirement = 0;
    GuildItemFill::SetText(_createPriceText, std::to_string(GameConstants::TOKEN_GUILD_CREATE_GOLD_AMOUNT));
    SetPreloader(false);
    SetShown(_warning, false);
    SetShown(_noGuildsWarning, false);
    SetShown(_backButton, false);
    // Stays up until the sync has ended: ShowTab takes it down on success, OnSyncFailed on
    // failure.
    SetPreloader(true);
    SyncController* sync = _syncController.Get();
    if (sync == nullptr) {
        OnSyncFailed();
        return;
    }
    if (sync->IsUserFullySynced()) {
        OnSyncSucceeded();
        return;
    }
    // The sync may answer after the panel is destroyed, so the callbacks hold a reference that can
    // turn null instead of a bare this.
    engine::ObjectRef<PanelGuild> self(this);
    sync->SyncNow(
        [self] {
            if (PanelGuild* panel = self.Get()) {
                panel->OnSyncSucceeded();
            }
        },
        [self] {
            if (PanelGuild* panel = self.Get()) {
                panel->OnSyncFailed();
            }
        });
}

void PanelGuild::OnDestroy() {
    DetachChat();
    if (ChatController* chat = _chatController.Get()) {
        chat->DisconnectFromChatServer();
    }
}

// Counts as closed when the component is disabled or when its object or a parent is inactive, so a
// merely hidden panel drops late answers too.
bool PanelGuild::IsClosed() const {
    return !IsActiveAndEnabled() || !GetGameObject().ActiveInHierarchy();
}

void PanelGuild::OnSyncSucceeded() {
    if (IsClosed()) {
        return;
    }
    // Opens the tab before the tab rows appear, so their titles and colours are already set.
    OnGuildTabButtonClicked(GuildTabs::Tab1);
    SetShown(_tabSelectionRow, true);
    SetShown(_tabRow, true);
}

void PanelGuild::OnSyncFailed() {
    if (IsClosed()) {
        return;
    }
    SetPreloader(false);
    // No tab is opened here, so the current tab stays at zero and the rows are not shown by this
    // path.
    SetShown(_warning, true);
}

void PanelGuild::SetShown(const engine::ObjectRef<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* target = part.Get()) {
        target->SetActive(shown);
    }
}

// This is a plain switch and not a counter: after two blocks a single call with false frees the
// input.
void PanelGuild::SetInputBlocked(bool blocked) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(!blocked);
    }
}

// Ties the spinner to the input block, so nothing in the canvas group can be clicked while a read
// runs. A path that turns it on must turn it off on success and on failure, or the screen stays
// locked.
void PanelGuild::SetPreloader(bool shown) {
    SetShown(_preloader, shown);
    SetInputBlocked(shown);
}

void PanelGuild::PlayClickButtonAudio() {
    if (GuildPopup* popup = _guildPopup.Get()) {
        popup->PlayClickButtonAudio();
    }
}

void PanelGuild::SetBackButtonStatus(bool shown) {
    SetShown(_backButton, shown);
}

void PanelGuild::OnGuildTabButtonClicked(GuildTabs tab) {
    // A click on the open tab is ignored and does not rebuild it; ShowTab itself has no such check
    // and can build the same tab again.
    if (tab != _currentGuildTab) {
        ShowTab(tab);
    }
}

// Resets all tabs and contents, then turns on the chosen one. The tab must be Tab1 to Tab3, since
// zero would wrap the index below to a huge value. Membership is asked for anew on each call, so a
// join or leave changes titles and contents the next time a tab is shown.
void PanelGuild::ShowTab(GuildTabs tab) {
    const GuildController* guilds = _guildController.Get();
    const bool joined = guilds != nullptr && guilds->IsUserJoinedGuild();
    _currentGuildTab = tab;
    // Cleared before the reads below, because a read may set a warning again that has to stay
    // visible.
    SetShown(_warning, false);
    SetShown(_noGuildsWarning, false);
    SetPreloader(false);
    for (std::size_t i = 0; i < 3; ++i) {
        if (engine::Image* button = _tabButtons[i].Get()) {
            button->SetColor(UnselectedTabColor);
        }
        SetShown(_tabContents[i], false);
        GuildItemFill::SetText(_tabTitleTexts[i],
                               joined ? TabJoinedGuildTitles[i] : TabNotJoinedGuildTitles[i]);
    }
    for (const auto* root :
         {&_chatContent, &_suggestedContent, &_guildInfoContent, &_createContent, &_searchContent}) {
        SetShown(*root, false);
    }
    const auto index = static_cast<std::size_t>(tab) - 1;
    if (engine::Image* button = _tabButtons[index].Get()) {
        button->SetColor(SelectedTabColor);
    }
    // The reads hand their answer over only while the panel is open.
    switch (tab) {
        case GuildTabs::Tab3:
            SetShown(_searchContent, true);
            break;
        case GuildTabs::Tab2:
            if (joined) {
                // The header must be hidden before the read starts: with a kept record the
                // callback runs inside ReadSelfGuild and shows the header at once, and hiding it
                // afterwards would undo that.
                SetShown(_guildInfoHeaderPart, false);
                SetShown(_guildInfoContent, true);
                ReadSelfGuild([this](const GetGuildResponseDTO& guild) { BuildGuildInfoTab(guild); });
            } else {
                SetCreateArrows();
                SetShown(_createContent, true);
            }
            break;
        case GuildTabs::Tab1:
            if (joined) {
                // The same order holds for the chat, whose view may be built before ReadSelfGuild
                // returns.
                SetShown(_chatHeader, false);
                SetShown(_chatMessagePart, false);
                SetShown(_chatContent, true);
                ReadSelfGuild([this](const GetGuildResponseDTO& guild) { BuildChatView(guild); });
            } else {
                SetShown(_suggestedContent, true);
                ReadSuggestedGuilds(
                    [this](const GuildList& guildList) { BuildGuildRows(_suggestedList.Get(), guildList); });
            }
            break;
    }
    SetShown(_tabContents[index], true);
}

std::string PanelGuild::SelfGuildId() const {
    const UserController* user = _userController.Get();
    // An empty id means that there is no user or that the user has no guild data.
    if (user == nullptr || !user->GetGuildData()) {
        return {};
    }
    return user->GetGuildData()->guildId;
}

void PanelGuild::ReadSelfGuild(std::function<void(const GetGuildResponseDTO&)> callback) {
    ReadGuild(SelfGuildId(), _selfGuildInfo, std::move(callback));
}

void PanelGuild::GetForeignGuildInfo(const std::string& guildId,
                                     std::function<void(const GetGuildResponseDTO&)> callback) {
    // Only one foreign guild is kept. Opening A, then B, then A again reads three times, while
    // opening A twice in a row reads once.
    if (_foreignGuildInfo && _foreignGuildInfo->guildId != guildId) {
        _foreignGuildInfo.reset();
    }
    ReadGuild(guildId, _foreignGuildInfo, std::move(callback));
}

void PanelGuild::ReadGuild(const std::string& guildId, std::optional<GetGuildResponseDTO>& kept,
                           std::function<void(const GetGuildResponseDTO&)> callback) {
    // A kept record is handed over without comparing its id with guildId, so whoever changes the
    // guild has to replace or reset the record first. The callback then runs before this method
    // returns.
    if (kept) {
        callback(*kept);
        return;
    }
    GuildController* guilds = _guildController.Get();
    if (guilds == nullptr) {
        SetShown(_warning, true);
        return;
    }
    SetShown(_warning, false);
    SetPreloader(true);
    engine::ObjectRef<PanelGuild> self(this);
    // The kept record is a member of this panel, reached only while the panel lives.
    guilds->GetGuild(guildId, [self, &kept, callback = std::move(callback)](
                                  ReturnCodes code, const GetGuildResponseDTO* guild) {
        PanelGuild* panel = self.Get();
        if (panel == nullptr || panel->IsClosed()) {
            return;
        }
        // Taken down before the code is checked, so that a failed read frees the input as well.
        panel->SetPreloader(false);
        if (code != ReturnCodes::OK || guild == nullptr) {
            panel->SetShown(panel->_warning, true);
            return;
        }
        panel->SetShown(panel->_warning, false);
        // Stored only on success. After a failure the record stays empty and the next call asks
        // again; the callback is not run in that case.
        kept = *guild;
        callback(*kept);
    });
}

void PanelGuild::ReadSuggestedGuilds(std::function<void(const GuildList&)> callback) {
    // The optional tells "not read yet" from "read and empty", so an empty answer is kept like any
    // other and not asked for again.
    if (_appropriateJoinableGuilds) {
        callback(*_appropriateJoinableGuilds);
        return;
    }
    GuildController* guilds = _guildController.Get();
    if (guilds == nullptr) {
        SetShown(_warning, true);
        return;
    }
    SetShown(_warning, false);
    SetShown(_noGuildsWarning, false);
    SetPreloader(true);
    engine::ObjectRef<PanelGuild> self(this);
    guilds->GetAppropriateJoinableGuilds(
        [self, callback = std::move(callback)](ReturnCodes code, const GuildList* guildList) {
            PanelGuild* panel = self.Get();
            if (panel == nullptr || panel->IsClosed()) {
                return;
            }
            panel->SetPreloader(false);
            if (code != ReturnCodes::OK || guildList == nullptr) {
                panel->SetShown(panel->_warning, true);
                return;
            }
            panel->SetShown(panel->_warning, false);
            // An empty list is a valid answer and gets its own notice, apart from the warning for
            // a failed read.
            panel->SetShown(panel->_noGuildsWarning, guildList->empty());
            panel->_appropriateJoinableGuilds = *guildList;
            callback(*panel->_appropriateJoinableGuilds);
        });
}

void PanelGuild::BuildGuildRows(GuildRowList* list, const GuildList& guilds) {
    if (list == nullptr) {
        return;
    }
    // The rows keep their own copy: the recycling list fills rows long after this call.
    auto rows = std::make_shared<const GuildList>(guilds);
    engine::ObjectRef<PanelGuild> self(this);
    // Runs whenever the list fills a row, with entry as an index into the copied list. The copy is
    // shared by reference count and lives as long as the list holds this function.
    list->Show(static_cast<int>(rows->size()), [self, rows](engine::GameObject& row, int entry) {
        auto* item = row.GetComponent<GuildItem>();
        if (item == nullptr) {
            return;
        }
        const GetGuildResponseDTO& guild = (*rows)[static_cast<std::size_t>(entry)];
        const GuildDTO data = GuildPageFill::RowOf(guild);
        item->Init(guild.guildId, data.guildName, data.countryCode, data.totalGuildScore, data.avatar,
                   data.totalWeeklyHelp, static_cast<int>(data.members.size()));
        // Set on each fill, because a reused row would otherwise still carry the handler from its
        // earlier entry.
        item->OnJoinGuild = [self](const std::string& guildId) {
            if (PanelGuild* panel = self.Get()) {
                panel->OnJoinGuildButtonClicked(guildId);
            }
        };
    });
}

void PanelGuild::FillGuildInfoHeader(const GetGuildResponseDTO& guild) {
    GuildPageFill::Header(_guildInfoHeader, guild);
}

void PanelGuild::BuildGuildInfoTab(const GetGuildResponseDTO& guild) {
    FillGuildInfoHeader(guild);
    SetShown(_guildInfoHeaderPart, true);
    GuildRowList* list = _memberList.Get();
    if (list == nullptr || !_selfGuildInfo) {
        return;
    }
    // Through ReadSelfGuild the parameter is this same kept record, so header and member rows show
    // one guild.
    GuildPageFill::ShowMembers(list, *_selfGuildInfo, UserId());
}

void PanelGuild::OnGuildInfoButtonClicked() {
    PlayClickButtonAudio();
    if (!_selfGuildInfo) {
        return;
    }
    engine::ObjectRef<PanelGuild> self(this);
    // The three callbacks are, in order, for a finished update, for staying in the guild and for a
    // finished leave. The info page does not run them itself but passes them on to the update and
    // leave pages.
    ShowGuildPage(GuildPages::GuildBasicInfo, std::make_shared<GuildInfoBasicPopupArgs>(
                                                  *_selfGuildInfo,
                                                  [self](const GetGuildResponseDTO& guild) {
                                                      if (PanelGuild* panel = self.Get()) {
                                                          panel->OnUpdateGuild(guild);
                                                      }
                                                  },
                                                  [self] {
                                                      if (PanelGuild* panel = self.Get()) {
                                                          panel->CloseCurrentGuildPage();
                                                      }
                                                  },
                                                  [self](const GuildList& suggested) {
                                                      if (PanelGuild* panel = self.Get()) {
                                                          panel->OnLeaveGuild(suggested);
                                                      }
                                                  }));
}

void PanelGuild::OnJoinGuildButtonClicked(const std::string& guildId) {
    PlayClickButtonAudio();
    engine::ObjectRef<PanelGuild> self(this);
    ShowGuildPage(GuildPages::GuildAdvancedInfo,
                  std::make_shared<GuildInfoAdvancedPopupArgs>(
                      guildId, _selfGuildInfo,
                      [self] {
                          if (PanelGuild* panel = self.Get()) {
                              panel->CloseCurrentGuildPage();
                          }
                      },
                      [self](bool isChangedGuild, const GetGuildResponseDTO& guild) {
                          if (PanelGuild* panel = self.Get()) {
                              panel->OnJoinGuild(isChangedGuild, guild);
                          }
                      }));
}

void PanelGuild::OnJoinGuild(bool isChangedGuild, const GetGuildResponseDTO& guild) {
    _guildJoinNew = true;
    // Moving from one guild to another drops the old guild's chat lines; a first join leaves the
    // chat as it is.
    if (isChangedGuild) {
        ClearChat();
    }
    _appropriateJoinableGuilds.reset();
    // Has to be set before SendLeaveNotice, which may show the first tab at once; that tab then
    // builds from this record without another read.
    _selfGuildInfo = guild;
    SendLeaveNotice();
}

void PanelGuild::OnLeaveGuild(const GuildList& suggested) {
    _guildJoinNew = false;
    ClearChat();
    _selfGuildInfo.reset();
    // The list that came with the leave is kept as if it had been read, so the first tab can show
    // suggestions without a new request.
    _appropriateJoinableGuilds = suggested;
    SendLeaveNotice();
}

void PanelGuild::OnUpdateGuild(const GetGuildResponseDTO& guild) {
    SendNotice(ChatMessageTypes::UpdateGuild);
    // The update page may already have written the same values into this record. The assignment
    // still matters when the panel had no record and the page could only change its own copy.
    _selfGuildInfo = guild;
    FillGuildInfoHeader(*_selfGuildInfo);
    CloseCurrentGuildPage();
}

void PanelGuild::ShowGuildPage(GuildPages page, std::shared_ptr<PopupArgs> args) {
    // Asking for the page already open does nothing, so its arguments are not replaced either.
    // Going to a different page needs no close in between: the info page opens the update page
    // directly.
    if (page == _currentGuildPage || page == GuildPages::None) {
        return;
    }
    _currentGuildPage = page;
    for (const auto& each : _pages) {
        SetShown(each, false);
    }
    SetShown(_tabRow, false);
    SetShown(_pagesArea, true);
    // Pages are stored by number less one; None was turned away above, so the index does not go
    // below zero.
    engine::GameObject* shown = _pages[static_cast<std::size_t>(page) - 1].Get();
    if (shown == nullptr) {
        return;
    }
    if (auto* guildPage = shown->GetComponent<PageGuild>(); guildPage != nullptr && args != nullptr) {
        // Arguments are handed over while the page is still inactive, so they are there when it
        // becomes active and sets itself up from them.
        guildPage->ArrangePage(*args);
    }
    shown->SetActive(true);
}

void PanelGuild::CloseCurrentGuildPage() {
    // A second close does nothing and so does not touch a preloader or warning that now belongs to
    // a tab.
    if (_currentGuildPage == GuildPages::None) {
        return;
    }
    // Back to None, so that the same page can be opened again; otherwise ShowGuildPage would take
    // it for the open one.
    _currentGuildPage = GuildPages::None;
    SetShown(_backButton, false);
    SetShown(_warning, false);
    SetShown(_noGuildsWarning, false);
    // Also frees the input, in case the page is closed while one of its requests still has it
    // blocked.
    SetPreloader(false);
    SetShown(_pagesArea, false);
    SetShown(_tabRow, true);
    for (const auto& each : _pages) {
        SetShown(each, false);
    }
}

void PanelGuild::OnBackButtonClicked() {
    PlayClickButtonAudio();
    // There is no page history: going back from the update page leads to the tabs, not to the info
    // page it was opened from.
    CloseCurrentGuildPage();
}

}  // namespace quendle
