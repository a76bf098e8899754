#include "tools/RunSaves.h"

#include <fstream>
#include <string>

namespace quendle::tools {
namespace {

// The lines UserController::SaveCurrentUser writes around each save.
constexpr std::string_view Saving = "UserController: saving the profile: ";
constexpr std::string_view Saved = "UserController: the profile is saved: ";

}  // namespace

RunSaves RunSaves::Read(const std::filesystem::path& log) {
    RunSaves saves;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (const auto at = line.find(Saving); at != std::string::npos) {
            saves.unfinished = SavedProgress::FromText(std::string_view(line).substr(at + Saving.size()));
        } else if (const auto done = line.find(Saved); done != std::string::npos) {
            saves.lastSaved = SavedProgress::FromText(std::string_view(line).substr(done + Saved.size()));
            saves.unfinished.reset();
        }
    }
    return saves;
}

}  // namespace quendle::tools
