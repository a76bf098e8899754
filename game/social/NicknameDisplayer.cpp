/*
 * Shows a nickname with its flag, kept invisible until the pair has been centred. InitUser sets
 * the text and the sprite and starts a routine, which waits for the text's layout, shifts the
 * parent and only then raises the alpha.
 */
#include "game/social/NicknameDisplayer.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/social/flags/CountryFlagController.h"

namespace quendle {

void NicknameDisplayer::Start() {
    if (engine::CanvasGroup* group = Group.Get()) {
        group->SetAlpha(0.0f);
    }
}

void NicknameDisplayer::InitUser(const std::string& nickname, const std::string& countryCode) {
    if (engine::Text* text = NameText.Get()) {
        text->SetText(nickname);
    }
    ControllerManager* locator = ControllerManager::Instance();
    const CountryFlagController* flags = locator != nullptr ? locator->CountryFlagController.Get() : nullptr;
    if (engine::Image* flag = FlagImage.Get(); flag != nullptr && flags != nullptr) {
        flag->SetSprite(flags->GetCountryFlag(countryCode));
    }
    StartRoutine(Centre());
}

engine::Routine NicknameDisplayer::Centre() {
    // The width is not known until the text has been laid out; a width of at most 1 counts as not
    // ready, so an empty nickname keeps the routine waiting.
    co_await engine::WaitUntil([this] { return NameText && NameText->RenderedWidth() > 1.0f; });
    const float width = NameText->RenderedWidth();
    engine::Log::Info("NicknameDisplayer: rendered width " + std::to_string(width));
    if (engine::RectTransform* parent = Parent.Get()) {
        // A width of 163.03 leaves 100 after the allowance, so the parent moves 50 to the left.
        parent->SetAnchoredPosition({(width - FlagAllowance) * -0.5f, 0.0f});
    }
    if (engine::CanvasGroup* group = Group.Get()) {
        group->SetAlpha(1.0f);
    }
}

}  // namespace quendle
