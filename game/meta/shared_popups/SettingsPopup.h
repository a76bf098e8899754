#pragma once

#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/sprite/Color.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quendle {

class AudioController;
class SettingsController;
class UserController;

// The settings: sound, nickname, restoring purchases, the two resets, support mail and (where
// the build's setting and the admin key allow it) the level designer.
class SettingsPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "SettingsPopup";

    engine::ObjectRef<engine::Image> MuteImage;
    engine::Color MuteSprite = engine::Color::FromBytes(150, 150, 150, 255);
    engine::Color UnMuteSprite = engine::Color::FromBytes(94, 196, 96, 255);
    engine::ObjectRef<engine::Button> LevelEditorButton;
    engine::ObjectRef<engine::Button> ResetLevelButton;
    engine::ObjectRef<engine::Button> NicknameButton;
    engine::ObjectRef<engine::Button> RestorePurchaseButton;
    engine::ObjectRef<engine::Text> NicknameText;
    engine::ObjectRef<engine::Text> VersionText;

    // The designer button is shown only with the setting on and the admin key present: the
    // designer opens a level only after an upload that needs the key.
    static bool IsLevelEditorAvailable();

    void Start() override;
    void ArrangePopup(PopupArgs& popupArgs) override;

    void OnAudioClicked();
    void OnCloseButtonClicked();
    void OnChangeNicknameButtonClicked();
    void OnRestoreButtonClicked();
    void OnResetButtonClicked();
    void OnResetLevelButtonClicked();
    void OnLevelEditorButtonClicked();
    void OnSupportClicked();

private:
    void ShowMuteIcon();
    void SetVersionShown(bool shown);
    // Deletes the preferences and the profile's mirror file, then quits: the next start builds a
    // new profile.
    void ResetAndQuit();

    std::function<void()> _onPopupOpen;
    std::function<void()> _onPopupClose;
    engine::ObjectRef<SettingsController> _settingsController;
    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<UserController> _userController;
};

}  // namespace quendle
