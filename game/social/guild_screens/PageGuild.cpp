/*
 * Gives guild pages their shared controllers and a path to the panel above them. Enabling a page
 * runs its set-up only if a record was arranged before, and the helpers look the panel up at each
 * call and do nothing without one.
 */
#include "game/social/guild_screens/PageGuild.h"

#include "engine/core/GameObject.h"
#include "game/core/ControllerManager.h"
#include "game/social/guild_screens/PanelGuild.h"

namespace quendle {

void PageGuild::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _guildController = locator->GuildController;
    }
}

void PageGuild::OnEnable() {
    // SetUp overrides read their record without a null check and rely on this test.
    if (IsArranged()) {
        SetUp();
    }
}

PanelGuild* PageGuild::Panel() const {
    return GetComponentInParent<PanelGuild>(true);
}

void PageGuild::BlockInput() const {
    if (PanelGuild* panel = Panel()) {
        panel->SetInputBlocked(true);
    }
}

void PageGuild::FreeInput() const {
    if (PanelGuild* panel = Panel()) {
        panel->SetInputBlocked(false);
    }
}

void PageGuild::PlayClickSound() const {
    if (PanelGuild* panel = Panel()) {
        panel->PlayClickButtonAudio();
    }
}

bool PageGuild::IsClosed() const {
    const PanelGuild* panel = Panel();
    // A page without a panel counts as closed, so late answers are dropped then too.
    return panel == nullptr || panel->IsClosed();
}

}  // namespace quendle
