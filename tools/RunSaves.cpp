/*
 * Replays a game log line by line to find the last finished save and the later ones still open. A
 * begun save joins the list, and a finished one removes those it settles.
 */
#include "tools/RunSaves.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace quendle::tools {
namespace {

// The lines UserController::SaveCurrentUser writes around each save.
constexpr std::string_view Saving = "UserController: saving the profile: ";
constexpr std::string_view Saved = "UserController: the profile is saved: ";

}  // namespace

// A log that can't be opened yields no lines, so the result is empty rather than an error.
RunSaves RunSaves::Read(const std::filesystem::path& log) {
    RunSaves saves;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (const auto at = line.find(Saving); at != std::string::npos) {
            if (auto begun = SavedProgress::FromText(std::string_view(line).substr(at + Saving.size()))) {
                saves.unfinished.push_back(std::move(*begun));
            }
        } else if (const auto done = line.find(Saved); done != std::string::npos) {
            saves.lastSaved = SavedProgress::FromText(std::string_view(line).substr(done + Saved.size()));
            // A finished save settles every one begun before it: the writer passed them over.
            if (saves.lastSaved) {
                // Compares save numbers: with 3, 4 and 5 begun, finishing 4 leaves only 5.
                std::erase_if(saves.unfinished, [&saves](const SavedProgress& begun) {
                    return begun.save <= saves.lastSaved->save;
                });
            }
        }
    }
    return saves;
}

// All fields must match, the full digest included, so the same save number with other contents is
// not found.
bool RunSaves::Unfinished(const SavedProgress& progress) const {
    return std::find(unfinished.begin(), unfinished.end(), progress) != unfinished.end();
}

}  // namespace quendle::tools
