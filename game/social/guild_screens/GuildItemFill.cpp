/*
 * Puts values into the parts of guild rows and chat items. Each setter resolves its reference at
 * the call and does nothing when that yields null; SetFlag also needs the flag controller from
 * ControllerManager.
 */
#include "game/social/guild_screens/GuildItemFill.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/records/GameConstants.h"
#include "game/social/flags/CountryFlagController.h"

namespace quendle::GuildItemFill {

void SetText(const engine::ObjectRef<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

void SetShown(const engine::ObjectRef<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* target = part.Get()) {
        target->SetActive(shown);
    }
}

void SetFlag(const engine::ObjectRef<engine::Image>& image, const std::string& countryCode) {
    engine::Image* target = image.Get();
    ControllerManager* locator = ControllerManager::Instance();
    const CountryFlagController* flags = locator != nullptr ? locator->CountryFlagController.Get() : nullptr;
    if (target == nullptr || flags == nullptr) {
        return;
    }
    std::string lower = countryCode;
    // std::tolower is undefined for a negative value other than EOF, which a plain char can hold,
    // so each byte goes through unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    target->SetSprite(flags->GetCountryFlag(lower));
}

// The count is not clamped: with a limit of 50, 7 gives "7/50" and 60 would give "60/50".
std::string MemberCount(int memberCount) {
    return std::to_string(memberCount) + "/" + std::to_string(GameConstants::TOKEN_GUILD_MAX_MEMBER_COUNT);
}

}  // namespace quendle::GuildItemFill
