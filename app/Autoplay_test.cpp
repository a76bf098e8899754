#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/render/testing/PngImage.h"
#include "engine/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The executable itself runs, as a player would start it: a fresh data folder, a fixed calendar
// (the game seeds its random numbers from it) and the autoplaying player.
struct RunResult {
    std::vector<std::string> autoplayLines;
    std::string preferences;
    int status = -1;
};

std::string Read(const fs::path& file) {
    const auto text = engine::Files::ReadAllText(file);
    return text ? *text : std::string();
}

RunResult Play(const engine::TempFolder& folder, const std::string& extra, bool autoplay = true) {
    const std::string command =
        std::string(QUENDLE_EXECUTABLE) + " --headless" + (autoplay ? " --autoplay" : "") +
        " --frame-time 0.02" + " --device-time 1798327800437 --data-dir " + (folder / "data").string() +
        " --dump-log " + (folder / "log.txt").string() + " --dump-prefs " + (folder / "prefs.json").string() +
        " " + extra + " > " + (folder / "out.txt").string() + " 2>&1";
    RunResult run;
    run.status = std::system(command.c_str());
    std::istringstream log(Read(folder / "log.txt"));
    for (std::string line; std::getline(log, line);) {
        if (line.find("Autoplay: ") != std::string::npos) {
            run.autoplayLines.push_back(line);
        }
    }
    run.preferences = Read(folder / "prefs.json");
    return run;
}

// The dump without what differs between two runs by design: the player-modelling records, whose
// GUIDs are new random ones on every installation (and so is the order of their keys), and the web3
// SDK's install stamp, taken when the SDK starts, after a wait on the wall clock.
std::string WithoutRunStamps(const std::string& preferences) {
    std::istringstream lines(preferences);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ml-detail-") == std::string::npos &&
            line.find("-container\": ") == std::string::npos &&
            line.find("\"ovo_install_time\": ") == std::string::npos) {
            kept += line + "\n";
        }
    }
    return kept;
}

TEST(AutoplayTest, ShippedLevelsArePlayedFromTapToWinTheSameWayEachRun) {
    const engine::TempFolder firstFolder("autoplay");
    const engine::TempFolder secondFolder("autoplay");
    const RunResult first = Play(firstFolder, "--levels 2");
    const RunResult second = Play(secondFolder, "--levels 2");
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(first.autoplayLines.size(), 2u);
    // The won level is stored in the profile, so the next scene plays the next level.
    EXPECT_NE(first.autoplayLines[0].find("Autoplay: level 1, "), std::string::npos)
        << first.autoplayLines[0];
    EXPECT_NE(first.autoplayLines[0].find(" volleys, won"), std::string::npos) << first.autoplayLines[0];
    EXPECT_NE(first.autoplayLines[1].find("Autoplay: level 2, "), std::string::npos)
        << first.autoplayLines[1];
    EXPECT_EQ(first.autoplayLines, second.autoplayLines);
    EXPECT_NE(first.preferences.find("current_user"), std::string::npos);
    EXPECT_EQ(WithoutRunStamps(first.preferences), WithoutRunStamps(second.preferences));
}

// The profile's level in a preferences dump.
int DumpedLevel(const std::string& preferences) {
    const auto dump = engine::Json::Parse(preferences);
    if (!dump || !dump->is_object() || !dump->contains("current_user") ||
        !(*dump)["current_user"].is_string()) {
        return -1;
    }
    const auto profile = engine::Json::Parse((*dump)["current_user"].get<std::string>());
    return profile ? engine::Json::Get<int>(*profile, "Level", -1) : -1;
}

TEST(AutoplayTest, AScriptPressesTheMenusPlayButtonAndTheWonLevelIsStored) {
    const engine::TempFolder folder("autoplay");
    const fs::path script = folder / "play.txt";
    {
        std::ofstream out(script);
        out << "wait 3\nclick MenuCanvas/BottomPanel/ButtonsContainer/PlayButton\nwait 600\n";
    }
    const RunResult run = Play(folder, "--levels 1 --script " + script.string());
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.autoplayLines.size(), 1u);
    EXPECT_NE(run.autoplayLines[0].find("Autoplay: level 1, "), std::string::npos) << run.autoplayLines[0];
    EXPECT_NE(run.autoplayLines[0].find(" won"), std::string::npos) << run.autoplayLines[0];
    EXPECT_EQ(DumpedLevel(run.preferences), 2);
}

using engine::PngImage;

bool Near(SDL_Color color, int r, int g, int b) {
    return std::abs(color.r - r) <= 3 && std::abs(color.g - g) <= 3 && std::abs(color.b - b) <= 3;
}

TEST(AutoplayTest, AScreenshotOfALevelInProgressShowsTheBoard) {
    const engine::TempFolder folder("autoplay");
    const fs::path shot = folder / "shot.png";
    const RunResult run = Play(folder, "--frames 400 --screen 540x960 --screenshot " + shot.string());
    ASSERT_EQ(run.status, 0);
    const PngImage png(shot);
    ASSERT_TRUE(png.Valid());
    // The side wall at the screen's left edge, the board's background low on the board's left.
    EXPECT_TRUE(Near(png.At(1, 480), 64, 71, 115));
    EXPECT_TRUE(Near(png.At(25, 185), 18, 20, 41));
    // Bricks: the board above the fail line holds colours that are neither board nor wall.
    int bricks = 0;
    for (int y = 220; y < 820; y += 8) {
        for (int x = 20; x < 520; x += 8) {
            const SDL_Color color = png.At(x, y);
            bricks += !Near(color, 18, 20, 41) && !Near(color, 64, 71, 115) ? 1 : 0;
        }
    }
    EXPECT_GT(bricks, 20);
}

TEST(AutoplayTest, AScreenshotOfTheMenuShowsTheLevelMap) {
    const engine::TempFolder folder("autoplay");
    const fs::path shot = folder / "menu.png";
    // The player first answers the fresh install's consent pop-up, which covers the menu.
    const fs::path script = folder / "consent.txt";
    {
        std::ofstream out(script);
        out << "wait-for NewConsentCanvas/NewConsentPopUp\nclick "
               "NewConsentCanvas/NewConsentPopUp/YesButton\n";
    }
    const RunResult run =
        Play(folder,
             "--frames 200 --screen 540x960 --script " + script.string() + " --screenshot " + shot.string(),
             false);
    ASSERT_EQ(run.status, 0);
    const PngImage png(shot);
    ASSERT_TRUE(png.Valid());
    // The map's cells over its view: the current level's green one, and the locked ones, which
    // are neither the view's colour nor the screen's background.
    int green = 0;
    int locked = 0;
    for (int y = 400; y < 850; y += 4) {
        for (int x = 30; x < 510; x += 4) {
            const SDL_Color color = png.At(x, y);
            if (Near(color, 140, 176, 66)) {
                ++green;
            } else if (!Near(color, 20, 24, 48) && !Near(color, 14, 17, 38) && color.r < 200) {
                ++locked;
            }
        }
    }
    EXPECT_GT(green, 100);
    EXPECT_GT(locked, 2000);
}

}  // namespace
