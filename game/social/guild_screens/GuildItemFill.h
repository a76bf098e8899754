#pragma once

#include <string>

#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quendle {

// What every guild row and chat item does with its parts: a missing part is left alone.
namespace GuildItemFill {

void SetText(const engine::ObjectRef<engine::Text>& text, std::string value);
void SetShown(const engine::ObjectRef<engine::GameObject>& part, bool shown);
// The flag of the code, lower-cased first; the unknown flag for a code without one.
void SetFlag(const engine::ObjectRef<engine::Image>& image, const std::string& countryCode);
// "{0}/{1}" with the member limit.
std::string MemberCount(int memberCount);

}  // namespace GuildItemFill
}  // namespace quendle
