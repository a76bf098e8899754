#pragma once

#include <string>
#include <vector>

namespace app {

// The quendle executable: parses the command line (without the program name), then prints the
// help or runs the game. Returns the exit status described in the help.
int QuendleMain(const std::vector<std::string>& arguments);

}  // namespace app
