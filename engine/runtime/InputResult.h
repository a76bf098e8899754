#pragma once

#include <string_view>

namespace engine {

// What became of a scripted tap or widget click.
//  Handled          a widget took it
//  NothingThere     no widget at that point or path
//  NotInteractable  the widget is there but hidden, blocked or not interactable
//  NoUi             no UI is registered to take pointer input
enum class InputResult { Handled, NothingThere, NotInteractable, NoUi };

std::string_view ToString(InputResult result);

}  // namespace engine
