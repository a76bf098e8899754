#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace quendle {

class GuildController;
class PanelGuild;
class PopupArgs;
class UserController;

// The base of the pages the guild panel lays over its tabs: the panel hands a page its record
// just before showing it, and the page sets itself up at every showing.
class PageGuild : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    // Copies the record's values into the page; a record of another page's type is ignored.
    virtual void ArrangePage(PopupArgs& args) = 0;

protected:
    // Runs at every showing once a record was arranged.
    virtual void SetUp() = 0;
    virtual bool IsArranged() const = 0;

    PanelGuild* Panel() const;
    // Input of the panel's canvas group.
    void BlockInput() const;
    void FreeInput() const;
    void PlayClickSound() const;
    // True when the panel is closed, so an answer is dropped.
    bool IsClosed() const;

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<GuildController> _guildController;
};

}  // namespace quendle
