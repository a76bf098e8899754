#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/DeviceClock.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/modelling/MLFeaturesMVP.h"
#include "framework/ads/modelling/MachineLearningManager.h"
#include "framework/composition/FrameworkModules.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"

namespace {

using norvo::MachineLearningManager;
using std::chrono::milliseconds;

constexpr std::int64_t Start = 1'798'327'800'000;
constexpr int Days = 365;
constexpr int LevelsPerDay = 10;
constexpr int InterstitialsPerDay = 3;

// The framework's host with its modules (not started: no login is needed to read the records) on
// the shipped assets, "useMLConfigs" on, and a year of daily play in the player-modelling store:
// a session, ten level attempts and three interstitials a day.
class YearOfPlay {
public:
    YearOfPlay() {
        const auto config = folder / "assets" / "config";
        std::filesystem::create_directories(config);
        for (const auto& entry :
             std::filesystem::directory_iterator(engine::Resources::DefaultRoot() / "config")) {
            std::filesystem::copy_file(entry.path(), config / entry.path().filename());
        }
        auto ab = *engine::Files::ReadAllText(config / "ABTestingSettings.json");
        const std::string off = R"("_variantKey": "useMLConfigs",
      "_defaultValue": false)";
        if (const auto at = ab.find(off); at != std::string::npos) {
            ab.replace(at, off.size(), R"("_variantKey": "useMLConfigs",
      "_defaultValue": true)");
        }
        (void)engine::Files::WriteAllText(config / "ABTestingSettings.json", ab);
        engine::Resources::SetRoot(folder / "assets");
        engine::Files::SetDataFolder(folder / "data");
        engine::Preferences::SetCurrent(&preferences);
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
        services = std::make_unique<engine::EngineServices>(*engine);
        engine->Scenes().Register("Framework", [](engine::World& world) {
            norvo::NorvoSceneOptions options;
            options.extraInstallers = norvo::FrameworkModuleInstallers(norvo::HostRequiredModules);
            norvo::NorvoFrameworkScene::Build(world, options);
        });
        engine->Boot("Framework");
        for (int frame = 0; frame < 300 && !Ads().IsInitCompleted(); ++frame) {
            engine->Step();
        }
        Fill();
        engine::Preferences::SaveCurrent();
    }
    ~YearOfPlay() {
        services.reset();
        engine.reset();
        engine::Preferences::SetCurrent(nullptr);
    }

    MachineLearningManager& ML() const {
        return dynamic_cast<MachineLearningManager&>(*norvo::NorvoGameManager::Instance()->MLManager());
    }
    norvo::AdManager& Ads() const {
        return dynamic_cast<norvo::AdManager&>(*norvo::NorvoGameManager::Instance()->AdManager());
    }
    std::size_t Records() const {
        return ML().SessionCollectionContainer().Entries().size() +
               ML().LevelCollectionContainer().Entries().size() +
               ML().InterstitialAdCollectionContainer().Entries().size();
    }

private:
    void Fill() {
        MachineLearningManager& ml = ML();
        for (int day = 0; day < Days; ++day) {
            clock.Set(engine::UnixMilliseconds{Start + day * 86'400'000LL});
            ml.Sessions().StartSession(day, 0);
            for (int level = 0; level < LevelsPerDay; ++level) {
                ml.Levels().StartLevel(day * LevelsPerDay + level);
                clock.Advance(milliseconds(60'000));
                ml.Levels().FinishLevel(day * LevelsPerDay + level, level % 3 != 0);
            }
            for (int ad = 0; ad < InterstitialsPerDay; ++ad) {
                ml.InterstitialAds().AdRequested("inter");
                ml.InterstitialAds().AdLoaded();
                ml.InterstitialAds().AdTriggered("Default");
                clock.Advance(milliseconds(30'000));
                if (ad != 0) {
                    ml.InterstitialAds().AdDismissed();
                }
            }
            ml.Sessions().EndSession(day, clock.UtcNowMilliseconds().value);
        }
        clock.Advance(milliseconds(3'600'000));
    }

    engine::TempFolder folder{"ml-benchmark"};
    // On a file, as the game's: the engine's saves write it.
    engine::Preferences preferences{folder / "preferences.db"};
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{Start}};
    engine::ScopedDeviceClock useClock{clock};
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::EngineServices> services;
};

YearOfPlay& Play() {
    static YearOfPlay play;
    return play;
}

float Feature(int key) {
    return norvo::MLFeaturesMVP::GetFeatureValue(static_cast<norvo::HardcodedFeatureKeys>(key));
}

// Every one of the 31 features once, as a model input reads them: in one evaluation, which shares
// the walks over the records. The figures are first checked against each feature read alone.
void BM_EveryFeatureOverAYearOfPlay(benchmark::State& state) {
    YearOfPlay& play = Play();
    std::vector<float> alone;
    for (int key = 0; key < norvo::HardcodedFeatureCount; ++key) {
        alone.push_back(Feature(key));
    }
    {
        const norvo::MLFeaturesMVP::Evaluation evaluation;
        for (int key = 0; key < norvo::HardcodedFeatureCount; ++key) {
            if (Feature(key) != alone[static_cast<std::size_t>(key)]) {
                state.SkipWithError("a feature read in an evaluation differs from the feature read alone");
                return;
            }
        }
    }
    for (auto _ : state) {
        const norvo::MLFeaturesMVP::Evaluation evaluation;
        for (int key = 0; key < norvo::HardcodedFeatureCount; ++key) {
            benchmark::DoNotOptimize(Feature(key));
        }
    }
    state.counters["records"] = static_cast<double>(play.Records());
}
BENCHMARK(BM_EveryFeatureOverAYearOfPlay)->Unit(benchmark::kMillisecond);

// The same features each read alone, every one walking the records itself.
void BM_EveryFeatureReadAloneOverAYearOfPlay(benchmark::State& state) {
    YearOfPlay& play = Play();
    for (auto _ : state) {
        for (int key = 0; key < norvo::HardcodedFeatureCount; ++key) {
            benchmark::DoNotOptimize(Feature(key));
        }
    }
    state.counters["records"] = static_cast<double>(play.Records());
}
BENCHMARK(BM_EveryFeatureReadAloneOverAYearOfPlay)->Unit(benchmark::kMillisecond);

// The main thread's part of a level start and finish over a year of records, with the save the
// engine makes after the scene load that starts a level. Levels are minutes apart: the module's
// writer finishes the container's writes between two, outside the timing (the pause waits for it).
void BM_LevelStartAndFinishOnTheMainThreadOverAYearOfPlay(benchmark::State& state) {
    YearOfPlay& play = Play();
    int level = Days * LevelsPerDay;
    for (auto _ : state) {
        play.ML().Levels().StartLevel(level);
        play.ML().Levels().FinishLevel(level, true);
        engine::Preferences::SaveCurrent();
        ++level;
        state.PauseTiming();
        play.ML().OnApplicationPause(true);
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(play.Records());
}
BENCHMARK(BM_LevelStartAndFinishOnTheMainThreadOverAYearOfPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the main thread keeps of a container save: the form taken of a year's level records, which
// the writer then encodes, against encoding it.
void BM_YearOfLevelRecordsTakenForTheWriter(benchmark::State& state) {
    YearOfPlay& play = Play();
    for (auto _ : state) {
        benchmark::DoNotOptimize(play.ML().LevelCollectionContainer().Snapshot());
    }
    state.counters["records"] = static_cast<double>(play.ML().LevelCollectionContainer().Entries().size());
}
BENCHMARK(BM_YearOfLevelRecordsTakenForTheWriter)->Unit(benchmark::kMillisecond);

void BM_YearOfLevelRecordsEncoded(benchmark::State& state) {
    YearOfPlay& play = Play();
    for (auto _ : state) {
        benchmark::DoNotOptimize(play.ML().LevelCollectionContainer().ToJsonText());
    }
    state.counters["bytes"] = static_cast<double>(play.ML().LevelCollectionContainer().ToJsonText().size());
}
BENCHMARK(BM_YearOfLevelRecordsEncoded)->Unit(benchmark::kMillisecond);

void BM_BothLogisticModels(benchmark::State& state) {
    YearOfPlay& play = Play();
    for (auto _ : state) {
        benchmark::DoNotOptimize(play.ML().HardcoreUserModel()->Probability());
        benchmark::DoNotOptimize(play.ML().HighValueUserModel()->Probability());
    }
}
BENCHMARK(BM_BothLogisticModels)->Unit(benchmark::kMillisecond);

// The interstitial readiness check: with "useMLConfigs" on it evaluates the ad-tolerator model first.
void BM_InterstitialReadinessWithMLConfigs(benchmark::State& state) {
    YearOfPlay& play = Play();
    if (!norvo::NorvoGameManager::Instance()->ABTestingManager()->GetBool("useMLConfigs")) {
        state.SkipWithError("\"useMLConfigs\" reads off: the check would not run the model");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            play.Ads().CheckNorvoSDKInterstitialRules(norvo::InterstitialAdContext::Default));
    }
}
BENCHMARK(BM_InterstitialReadinessWithMLConfigs)->Unit(benchmark::kMillisecond);

}  // namespace
