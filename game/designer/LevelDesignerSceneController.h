#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/core/DesignerLevelHandOff.h"
#include "game/records/LevelEditorSaveDTO.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace quendle {

class EditorUI;
class LevelEditorController;
class NetworkController;
class TimeController;

// The designer scene: the user name and level choice of its menu, the hourly bulk upload of
// every saved level that opening a level waits for, and the way back to the main menu.
// EditorLevel (from DesignerLevelHandOff) opens that level at once.
class LevelDesignerSceneController final : public engine::Component, public DesignerLevelHandOff {
public:
    static constexpr const char* UsernameKey = "LevelEditorUsername";
    static constexpr const char* UploadTimestampKey = "LevelEditorUploadTimestamp";
    static constexpr int LastUploadedLevel = 1300;
    static constexpr int UploadIntervalSeconds = 3600;
    static constexpr const char* ShortUsernameMessage = "Kisa kullanici adi";
    static constexpr const char* NoLevelMessage = "Gecersiz Level";
    static constexpr const char* UploadFailedMessage =
        "Upload failed: the backend refused it or could not be reached (is QUENDLE_ADMIN_KEY set?)";

    engine::ObjectRef<::quendle::LevelEditorController> LevelEditorController;
    engine::ObjectRef<engine::InputField> UsernameInputField;
    engine::ObjectRef<engine::InputField> LevelInputField;
    engine::ObjectRef<engine::Text> ErrorText;
    engine::ObjectRef<engine::GameObject> MenuPanel;
    engine::ObjectRef<::quendle::EditorUI> EditorUI;
    engine::ObjectRef<engine::GameObject> UploadLoader;
    engine::ObjectRef<engine::GameObject> UploadSuccessImage;
    engine::ObjectRef<engine::GameObject> UploadFailImage;
    engine::ObjectRef<engine::Button> DownloadLevelsButton;

    // One uploaded level: its record text as UTF-8 in standard Base64.
    static LevelEditorSaveDTO UploadEntry(int level, std::string_view recordText);

    void Awake() override;
    void Start() override;

    void OnOpenLevelClicked();
    void OnUploadAllLevelsClicked();
    void OnDownloadAllLevelsClicked() {}
    void OnCloseSceneClicked();
    void ShowErrorMessage(const std::string& message);
    // More than an hour, by the device's clock, since the last successful bulk upload.
    bool IsUploadRequired() const;

    int OpenLevel() const { return _level; }

private:
    void Open(int level);

    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<TimeController> _timeController;
    std::string _userName;
    int _level = 0;
};

}  // namespace quendle
