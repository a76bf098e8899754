#include <gtest/gtest.h>

#include <string>

#include "app/Autoplayer.h"
#include "app/Presentation.h"
#include "app/RunnerOptions.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "game/core/ControllerManager.h"
#include "game/field/LevelController.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/UserController.h"
#include "tests/harness/GameHarness.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/TestCertificates.h"

namespace quendle {
namespace {

constexpr const char* ProgressPath = "/app/updateTournamentProgress";

// The whole game, headless, played from the menu by the autoplayer against a loopback backend
// that records what it is sent.
class TournamentRunTest : public ::testing::Test, public testing::GameHarness {
protected:
    TournamentRunTest() {
        // The installer reads the run's settings afresh; the backend's address comes after it.
        InstallGame();
        GameBackendSettings settings;
        settings.backendBaseAddress = server.Url("");
        settings.countryLookupAddress = server.Url("/geo/json");
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        settings.requestHashPrefix = "tstPrefixQ";
        GameBackendSettings::SetCurrent(settings);
        app::RunnerOptions options;
        options.headless = true;
        app::InstallPresentation(engine, options);
    }
    ~TournamentRunTest() override { GameBackendSettings::SetCurrent(GameBackendSettings{}); }

    // Plays from the menu until the second level has ended, so the first level's field has gone
    // and made its report; the bricks the first level's field exploded.
    int PlayFirstLevel(bool joined) {
        engine.Boot("StarterScene");
        EXPECT_GT(FramesUntilScene("MenuScene"), 0);
        UserController* user = ControllerManager::Instance()->UserController.Get();
        if (joined) {
            user->SetTournamentData(TournamentDataDTO{"base", "group", 2000000000});
        }
        app::Autoplayer::Install(engine, 0, true, false);
        app::Autoplayer* player = engine.GetWorld().FindObjectsOfType<app::Autoplayer>().front();
        // The first field counts until its scene goes, the end of level animations included.
        engine::ObjectRef<LevelController> first;
        int exploded = -1;
        EXPECT_GT(FramesUntil(
                      [&] {
                          if (exploded < 0 && !first) {
                              const auto fields = engine.GetWorld().FindObjectsOfType<LevelController>();
                              if (!fields.empty()) {
                                  first = fields.front();
                              }
                          }
                          if (const LevelController* field = first.Get()) {
                              exploded = field->GetExplodeBrickCount();
                          }
                          return player->LevelsEnded() > 1;
                      },
                      120000),
                  0);
        EXPECT_TRUE(log.Contains("Autoplay: level 1,") && log.Contains("won"));
        levelsEnded = player->LevelsEnded();
        return exploded;
    }

    std::vector<int> ProgressSent() const {
        std::vector<int> bricks;
        for (const auto& request : server.Requests()) {
            if (request.path == ProgressPath) {
                auto body = engine::Json::Parse(request.body);
                bricks.push_back(body ? engine::Json::Get<int>(*body, "brickAmountDelta", -1) : -1);
            }
        }
        return bricks;
    }

    peers::HttpsServer server;
    int levelsEnded = 0;
};

TEST_F(TournamentRunTest, AJoinedPlayersWonLevelSendsItsExplodedBricksOnce) {
    const int exploded = PlayFirstLevel(true);
    ASSERT_GT(exploded, 0);
    EXPECT_GT(FramesUntil([&] { return !ProgressSent().empty(); }, 20000), -1);
    const std::vector<int> sent = ProgressSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), exploded);
    // One report a level at most: the levels played after the first make their own.
    EXPECT_LE(static_cast<int>(sent.size()), levelsEnded);
}

TEST_F(TournamentRunTest, APlayerNotJoinedSendsNoProgress) {
    EXPECT_GT(PlayFirstLevel(false), 0);
    EXPECT_TRUE(ProgressSent().empty());
}

}  // namespace
}  // namespace quendle
