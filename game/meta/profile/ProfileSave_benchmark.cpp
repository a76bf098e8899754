#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/TempFolder.h"
#include "game/meta/profile/UserController.h"

namespace {

// A profile controller saving into a real data folder and preferences file.
class SavingProfile {
public:
    SavingProfile() : _preferences(_folder / engine::Preferences::kFileName) {
        engine::Files::SetDataFolder(_folder.Path());
        engine::Preferences::SetCurrent(&_preferences);
        _user = &_engine.GetWorld().CreateObject("Controllers").AddComponent<quendle::UserController>();
        _user->GetUserFromLocalData();
    }
    ~SavingProfile() {
        _user->FlushSaves();
        engine::Preferences::SetCurrent(nullptr);
        engine::Files::SetDataFolder({});
    }

    quendle::UserController& User() { return *_user; }

private:
    engine::TempFolder _folder{"profile-save-benchmark"};
    engine::Preferences _preferences;
    engine::Engine _engine;
    quendle::UserController* _user = nullptr;
};

// What a gold change (a forced save) costs the main thread: the writer thread does the disk work.
void BM_ProfileSaveOnTheMainThread(benchmark::State& state) {
    SavingProfile profile;
    int gold = 0;
    for (auto _ : state) {
        profile.User().SetGold(++gold);
    }
}
BENCHMARK(BM_ProfileSaveOnTheMainThread)->Unit(benchmark::kMillisecond);

// The same change waited for until it is on disk: what each save cost the main thread when it
// wrote the files itself.
void BM_ProfileSaveOnDisk(benchmark::State& state) {
    SavingProfile profile;
    int gold = 0;
    for (auto _ : state) {
        profile.User().SetGold(++gold);
        profile.User().FlushSaves();
    }
}
BENCHMARK(BM_ProfileSaveOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
