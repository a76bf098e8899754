#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/event/ScopedConnection.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/SceneNames.h"
#include "game/meta/popups/PopupFixture.h"
#include "game/meta/scenes/GameLoaderController.h"
#include "game/meta/scenes/MetaSceneContent.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {
namespace {

// Opens a scene through the loader when it starts: the stand-in for a start sequence.
class OpenSceneOnStart final : public engine::Component {
public:
    std::string Target;
    void Start() override { ControllerManager::Instance()->SceneLoadingController->OpenScene(Target); }
};

// A preferences file in a folder of its own, with a second reader that sees only what was saved.
class PreferencesFile {
public:
    std::filesystem::path Path() const { return _folder / engine::Preferences::kFileName; }
    int Saved(const char* key) const { return engine::Preferences(Path()).GetInt(key, -1); }

private:
    engine::TempFolder _folder{"scenes"};
};

// The popup fixture's locator with a scene loader beside the popup controller, the two transition
// scenes, and stand-in game scenes "MenuScene" and "GameplayScene".
class SceneLoadingTest : public testing::PopupFixture {
protected:
    SceneLoadingTest() {
        engine::Preferences::SetCurrent(&savedPreferences);
        controller->MessagePopup = TemplateName;
        loader = &MetaSceneContent::AddSceneLoadingController(engine.GetWorld(), locator->GetGameObject());
        locator->SceneLoadingController = *loader;
        MetaSceneContent::RegisterTransitionScenes(engine.Scenes());
        for (const char* name : {"MenuScene", "GameplayScene"}) {
            engine.Scenes().Register(
                name, [name](engine::World& world) { world.CreateObject(std::string(name) + "Root"); });
        }
        _activeChanges = engine.Scenes().ActiveSceneChanged.Connect(
            [this](const engine::Scene&, const engine::Scene& next) { activeScenes.push_back(next.name); });
        _changed =
            loader->SceneChanged.Connect([this](const engine::Scene& previous, const engine::Scene& next) {
                changes.push_back(previous.name + "->" + next.name);
                changedAt = engine::Time::UnscaledTime();
                changedWithTargetActive = engine.Scenes().ActiveScene().name == next.name;
            });
        engine.Step();
    }
    bool OverlayOn() const { return loader->DarkImage->GetGameObject().ActiveSelf(); }

    // Steps until the active scene has that name; the unscaled time then, or nothing after `limit`.
    std::optional<double> StepUntilActive(std::string_view name, int limit = 300) {
        for (int frame = 0; frame < limit; ++frame) {
            engine.Step();
            if (engine.Scenes().ActiveScene().name == name) {
                return engine::Time::UnscaledTime();
            }
        }
        return std::nullopt;
    }

    PreferencesFile file;
    engine::Preferences savedPreferences{file.Path()};
    SceneLoadingController* loader = nullptr;
    std::vector<std::string> activeScenes;
    std::vector<std::string> changes;
    double changedAt = -1.0;
    bool changedWithTargetActive = false;

private:
    engine::ScopedConnection _activeChanges;
    engine::ScopedConnection _changed;
};

TEST_F(SceneLoadingTest, EachFadeLastsHalfASecondOfRealTimeAlsoFromTimeScaleFour) {
    for (double scale : {1.0, 4.0}) {
        SCOPED_TRACE(scale);
        changes.clear();
        engine::Time::SetTimeScale(scale);
        const double start = engine::Time::UnscaledTime();
        loader->OpenScene("GameplayScene");
        EXPECT_EQ(engine::Time::TimeScale(), 1.0);
        EXPECT_TRUE(OverlayOn());

        const std::optional<double> emptyAt = StepUntilActive("EmptyScene");
        ASSERT_TRUE(emptyAt);
        // The fade's 0.5 s, then the frame boundary at which the transition scene loads.
        EXPECT_NEAR(*emptyAt - start, 0.51, 0.015);
        EXPECT_FLOAT_EQ(loader->DarkImage->Alpha(), 1.0f);
        // Whatever changes the scale while the screen is dark, the fade out runs at 1 again.
        engine::Time::SetTimeScale(scale);
        const std::optional<double> targetAt = StepUntilActive("GameplayScene", 5);
        ASSERT_TRUE(targetAt);
        EXPECT_TRUE(OverlayOn());
        while (changes.empty() && engine::Time::UnscaledTime() < *targetAt + 2.0) {
            engine.Step();
        }
        ASSERT_EQ(changes, (std::vector<std::string>{"EmptyScene->GameplayScene"}));
        EXPECT_TRUE(changedWithTargetActive);
        EXPECT_FALSE(OverlayOn());
        EXPECT_NEAR(changedAt - *targetAt, 0.5, 0.015);
        EXPECT_FALSE(loader->IsChangingScene());
    }
    engine::Time::SetTimeScale(1.0);
}

TEST_F(SceneLoadingTest, ThePreferencesAreWrittenOncePerChangeInTheTransitionScenesOneFrame) {
    for (int change = 1; change <= 2; ++change) {
        SCOPED_TRACE(change);
        const char* target = change == 1 ? "GameplayScene" : "MenuScene";
        savedPreferences.SetInt("change", change);
        loader->OpenScene(target);
        int savedWhileOldSceneLoaded = -2;
        for (int frame = 0; frame < 100 && engine.Scenes().ActiveScene().name != "EmptyScene"; ++frame) {
            savedWhileOldSceneLoaded = file.Saved("change");
            engine.Step();
        }
        ASSERT_EQ(engine.Scenes().ActiveScene().name, "EmptyScene");
        EXPECT_EQ(savedWhileOldSceneLoaded, change == 1 ? -1 : 1) << "written before the old scene was gone";
        // The transition scene's one frame writes the store; the target loads as the next begins.
        EXPECT_EQ(file.Saved("change"), change);
        engine.Step();
        EXPECT_EQ(engine.Scenes().ActiveScene().name, target);
        // Nothing later in the same change writes again.
        savedPreferences.SetInt("late", change);
        engine.StepFrames(80);
        EXPECT_EQ(file.Saved("late"), change == 1 ? -1 : 1);
        EXPECT_EQ(changes.size(), static_cast<size_t>(change));
    }
}

TEST_F(SceneLoadingTest, AChangeKeepsThePopupUpWhileDarkeningThenEmptiesTheQueueAndDestroysIt) {
    ShowMessage("shown");
    ShowMessage("queued 1");
    ShowMessage("queued 2");
    StepSeconds(0.3);
    loader->OpenScene("GameplayScene");
    StepSeconds(0.45);
    EXPECT_EQ(ActiveMessage(), "shown");
    EXPECT_EQ(controller->QueuedCount(), 2);

    bool popupGoneBeforeEmptyScene = false;
    auto watch = engine.Scenes().SceneLoaded.Connect([&](const engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name == "EmptyScene") {
            popupGoneBeforeEmptyScene = !controller->IsPopupActive() && controller->QueuedCount() == 0;
        }
    });
    ASSERT_TRUE(StepUntilActive("GameplayScene"));
    EXPECT_TRUE(popupGoneBeforeEmptyScene);
    EXPECT_FALSE(DarkOn());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hiding:shown"), 0);
    StepSeconds(1.0);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(controller->IsPopupActive());
}

TEST_F(SceneLoadingTest, AnUnknownSceneIsRefusedAndARequestDuringAChangeGoesNext) {
    loader->OpenScene("NoSuchScene");
    EXPECT_FALSE(OverlayOn());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no scene \"NoSuchScene\""));

    loader->OpenScene("MenuScene");
    StepSeconds(0.2);
    loader->OpenScene("GameplayScene");
    StepSeconds(4.0);
    EXPECT_EQ(activeScenes,
              (std::vector<std::string>{"EmptyScene", "MenuScene", "EmptyScene", "GameplayScene"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"EmptyScene->MenuScene", "EmptyScene->GameplayScene"}));
    EXPECT_FALSE(OverlayOn());
}

TEST_F(SceneLoadingTest, ASceneLoadedForAnotherSceneIsIgnoredAndTheChangeStillGoesOn) {
    loader->OpenScene("GameplayScene");
    // The transition scene is asked for once the fade in ends; it loads as the next frame begins.
    for (int frame = 0; frame < 100 && !engine.Scenes().HasPendingLoad(); ++frame) {
        engine.Step();
    }
    ASSERT_TRUE(engine.Scenes().HasPendingLoad());
    // The loader now waits for the transition scene; a notice for another scene comes first.
    engine.Scenes().SceneLoaded.Invoke(engine::Scene{999, "MenuScene"}, engine::LoadSceneMode::Single);

    StepSeconds(2.0);
    EXPECT_EQ(activeScenes, (std::vector<std::string>{"EmptyScene", "GameplayScene"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"EmptyScene->GameplayScene"}));
    EXPECT_FALSE(OverlayOn());
    EXPECT_FALSE(loader->IsChangingScene());
}

class SceneLoadingWithoutTransitionTest : public testing::PopupFixture {};

TEST_F(SceneLoadingWithoutTransitionTest, ABuildWithoutTheTransitionSceneRefusesChangesBeforeGoingDark) {
    SceneLoadingController& loader =
        MetaSceneContent::AddSceneLoadingController(engine.GetWorld(), locator->GetGameObject());
    engine.Scenes().Register("MenuScene", [](engine::World&) {});
    engine.Step();
    loader.OpenScene("MenuScene");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no transition scene"));
    EXPECT_FALSE(loader.IsChangingScene());
    EXPECT_FALSE(loader.DarkImage->GetGameObject().ActiveSelf());
}

// A scene that moves on as soon as it starts, as a level that cannot be played goes back to the
// menu: it asks while its own fade-out runs.
class MovesOnAtStart final : public engine::Component {
public:
    void Start() override { ControllerManager::Instance()->SceneLoadingController->OpenScene("MenuScene"); }
};

TEST_F(SceneLoadingTest, ASceneThatMovesOnAsItStartsReachesItsNextScene) {
    engine.Scenes().Register("BounceScene", [](engine::World& world) {
        world.CreateObject("BounceRoot").AddComponent<MovesOnAtStart>();
    });
    loader->OpenScene("BounceScene");
    StepSeconds(4.0);
    EXPECT_EQ(changes, (std::vector<std::string>{"EmptyScene->BounceScene", "EmptyScene->MenuScene"}));
    EXPECT_EQ(engine.Scenes().ActiveScene().name, "MenuScene");
    EXPECT_FALSE(OverlayOn());
}

// The whole start: the boot scene's loader, a starter scene with the persistent controllers whose
// start sequence opens the menu through the loader, the transition scene, the menu; on the
// engine harness at the engine's own frame time.
class BootTest : public ::testing::Test, public engine::EngineHarness {
protected:
    BootTest() : EngineHarness(engine::EngineOptions{}.frameTime) {
        MetaSceneContent::RegisterTransitionScenes(engine.Scenes());
        engine.Scenes().Register("StarterScene", [](engine::World& world) {
            engine::GameObject& root = world.CreateObject("ControllerManager");
            ControllerManager& locator = root.AddComponent<ControllerManager>();
            locator.PopupController = MetaSceneContent::AddPopupController(world, root);
            locator.SceneLoadingController = MetaSceneContent::AddSceneLoadingController(world, root);
            world.CreateObject("StarterSceneController").AddComponent<OpenSceneOnStart>().Target =
                "MenuScene";
        });
        engine.Scenes().Register("MenuScene", [](engine::World&) {});
        _watch = engine.Scenes().ActiveSceneChanged.Connect(
            [this](const engine::Scene&, const engine::Scene& next) { scenes.push_back(next.name); });
    }

    void ExpectTheMenuReached() {
        EXPECT_EQ(scenes, (std::vector<std::string>{"BootScene", "StarterScene", "EmptyScene", "MenuScene"}));
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Starter Scene Loading!"));
        EXPECT_EQ(log.Count("Starter Scene Loaded!"), 1);
        ControllerManager* locator = ControllerManager::Instance();
        ASSERT_NE(locator, nullptr);
        EXPECT_FALSE(locator->SceneLoadingController->IsChangingScene());
        EXPECT_FALSE(locator->PopupController->DarkImage->GetGameObject().ActiveSelf());
    }

    std::vector<std::string> scenes;

private:
    engine::ScopedConnection _watch;
};

TEST_F(BootTest, TheBootGoesThroughTheStarterAndEmptyScenesToTheMenu) {
    engine.Boot(BootSceneName);
    engine.StepFrames(150);
    ExpectTheMenuReached();
}

TEST_F(BootTest, ASceneLoadedForAnotherSceneIsIgnoredAndTheBootStillGoesOn) {
    engine.Boot(BootSceneName);
    // The boot loader asks for the starter scene one frame after it wakes.
    for (int frame = 0; frame < 10 && !engine.Scenes().HasPendingLoad(); ++frame) {
        engine.Step();
    }
    ASSERT_TRUE(engine.Scenes().HasPendingLoad());
    // The loader now waits for the starter scene; a notice for another scene comes first.
    engine.Scenes().SceneLoaded.Invoke(engine::Scene{999, "MenuScene"}, engine::LoadSceneMode::Single);
    EXPECT_EQ(log.Count("Starter Scene Loaded!"), 0);

    engine.StepFrames(150);
    ExpectTheMenuReached();
}

}  // namespace
}  // namespace quendle
