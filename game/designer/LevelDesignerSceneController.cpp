/*
 * Runs the designer's menu: it checks the typed name and level, uploads the saved levels when the
 * last upload is too old, and opens a level by passing it to the toolbar and the grid. Start shows
 * the menu, or opens a handed-over level directly without the upload check. The upload's reply
 * only updates the markers and the stored time, so the user presses open again once it has
 * succeeded.
 */
#include "game/designer/LevelDesignerSceneController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/board/LevelRecords.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/designer/EditModePanelUI.h"
#include "game/designer/EditorUI.h"
#include "game/designer/LevelEditorController.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {
namespace {

// An empty reference, or one whose object is gone, is skipped, so callers need no check of their
// own.
void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) {
        found->SetActive(shown);
    }
}

}  // namespace

// Base64 keeps the record's quotes from clashing with the JSON around it. The 11 bytes of
// {"level":2}, for example, become 16 characters, the last one padding.
LevelEditorSaveDTO LevelDesignerSceneController::UploadEntry(int level, std::string_view recordText) {
    return {level, engine::Base64::Encode(engine::AsBytes(recordText))};
}

// Without a controller manager both references stay empty: an upload then reports failure, and the
// clock reads as 0.
void LevelDesignerSceneController::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _networkController = locator->NetworkController;
        _timeController = locator->TimeController;
    }
}

void LevelDesignerSceneController::Start() {
    const engine::Preferences& preferences = engine::Preferences::Current();
    if (preferences.HasKey(UsernameKey)) {
        _userName = preferences.GetString(UsernameKey);
        if (engine::InputField* field = UsernameInputField.Get()) {
            // Fills in the remembered name without raising the field's change event.
            field->SetTextWithoutNotify(_userName);
        }
    }
    // Zero means that no level was handed over, so the user has to choose one.
    if (EditorLevel == 0) {
        SetShown(MenuPanel, true);
        return;
    }
    Open(EditorLevel);
}

void LevelDesignerSceneController::OnOpenLevelClicked() {
    const std::string username = UsernameInputField ? UsernameInputField->GetText() : std::string();
    const std::string levelText = LevelInputField ? LevelInputField->GetText() : std::string();
    // At least three bytes are needed: "de" is refused, "des" passes.
    if (username.size() <= 2) {
        ShowErrorMessage(ShortUsernameMessage);
        return;
    }
    if (levelText.empty()) {
        ShowErrorMessage(NoLevelMessage);
        return;
    }
    const int level = EditModePanelUI::ParseHealth(levelText);
    _userName = username;
    engine::Preferences& preferences = engine::Preferences::Current();
    // Stored before the upload check, so the name is remembered even when the upload fails.
    preferences.SetString(UsernameKey, _userName);
    preferences.Save();
    // An upload that is due takes the place of opening. The level is only noted in _level; the
    // editor and the grid stay untouched until a later press finds the upload recent.
    if (IsUploadRequired()) {
        _level = level;
        OnUploadAllLevelsClicked();
        return;
    }
    Open(level);
}

void LevelDesignerSceneController::Open(int level) {
    _level = level;
    // The member EditorUI hides the class of the same name, so the type has to be written with its
    // full namespace. The same goes for the grid controller.
    if (::quendle::EditorUI* editor = EditorUI.Get()) {
        editor->Init(_level, _userName);
    }
    if (::quendle::LevelEditorController* grid = LevelEditorController.Get()) {
        grid->Init(_level);
    }
    SetShown(MenuPanel, false);
    if (ErrorText) {
        ErrorText->GetGameObject().SetActive(false);
    }
}

// Exactly 3600 seconds is not yet enough: with a last upload at 1000, 4600 gives false and 4601
// gives true. A missing time stamp counts as 0, so a first open requires an upload. Without a time
// controller now is 0 as well, and none is required. The subtraction is done in long long so it
// can't overflow an int.
bool LevelDesignerSceneController::IsUploadRequired() const {
    const int last = engine::Preferences::Current().GetInt(UploadTimestampKey, 0);
    const int now = _timeController ? _timeController->GetClientUTCTimestamp() : 0;
    return static_cast<long long>(now) - last > UploadIntervalSeconds;
}

void LevelDesignerSceneController::OnUploadAllLevelsClicked() {
    if (UsernameInputField) {
        // The button can be pressed without going through open, so the name is read from the field
        // again.
        _userName = UsernameInputField->GetText();
    }
    SetShown(UploadLoader, true);
    // Clears the result of an earlier attempt, since the markers lie on top of each other.
    SetShown(UploadSuccessImage, false);
    SetShown(UploadFailImage, false);
    std::vector<LevelEditorSaveDTO> levels;
    const engine::Preferences& preferences = engine::Preferences::Current();
    for (int level = 1; level <= LastUploadedLevel; ++level) {
        const std::string key = LevelRecords::PreferenceKey(level);
        // Levels without a stored record are left out, so the list holds only those that exist.
        if (!preferences.HasKey(key)) {
            continue;
        }
        levels.push_back(UploadEntry(level, preferences.GetString(key)));
        engine::Log::Info("Level " + std::to_string(level) + " uploaded");
    }
    NetworkController* network = _networkController.Get();
    if (network == nullptr) {
        SetShown(UploadLoader, false);
        SetShown(UploadFailImage, true);
        ShowErrorMessage(UploadFailedMessage);
        return;
    }
    // The reply may come after the scene has been unloaded. The callback therefore holds an object
    // reference instead of this, and does nothing when it no longer resolves.
    const engine::ObjectRef<LevelDesignerSceneController> self(*this);
    network->SaveEditorLevelRequest(_userName, levels, [self](const BaseResponseDTO& reply) {
        LevelDesignerSceneController* scene = self.Get();
        if (scene == nullptr) {
            return;
        }
        SetShown(scene->UploadLoader, false);
        if (reply.serverReturnCode != 0) {
            SetShown(scene->UploadFailImage, true);
            scene->ShowErrorMessage(UploadFailedMessage);
            return;
        }
        SetShown(scene->UploadSuccessImage, true);
        const int now = scene->_timeController ? scene->_timeController->GetClientUTCTimestamp() : 0;
        engine::Preferences& stored = engine::Preferences::Current();
        // Written only after a success, so a failed upload is still due at the next open.
        stored.SetInt(UploadTimestampKey, now);
        stored.Save();
    });
}

void LevelDesignerSceneController::OnCloseSceneClicked() {
    // Prefers the loading controller and falls back to a direct scene load when the manager or
    // that controller is absent.
    if (ControllerManager* locator = ControllerManager::Instance();
        locator && locator->SceneLoadingController) {
        locator->SceneLoadingController->OpenScene(std::string(MenuSceneName));
        return;
    }
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(MenuSceneName);
    }
}

void LevelDesignerSceneController::ShowErrorMessage(const std::string& message) {
    if (engine::Text* text = ErrorText.Get()) {
        text->SetText(message);
        // The label is built hidden and Open hides it again, so setting the text alone would show
        // nothing.
        text->GetGameObject().SetActive(true);
    }
}

}  // namespace quendle
