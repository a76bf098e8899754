// Kill trials of the whole game: runs `quendle --headless --autoplay --autoplay-errands` on one
// data folder, kills it with SIGKILL, and before the next start checks what that start will find:
// the stored profile loads with a valid hash; the whole profile it loads (the digest of its stored
// text, which each save line names) is the last one a run logged as saved, or one begun after it
// that the writer may have been writing at the kill; the save number and the level never go back; and no file
// in any folder is left half written. A kill inside a file write leaves that write's temporary file (the file
// it was to replace stays whole): it counts as half written only when the next start has not taken it away.
// Each run starts a day after the one before on the device clock, so its lives are full and it plays; it also
// claims quest chests and buys power-ups with gold (taken from the debug panel, which its settings turn on),
// so that kills land inside those paired changes too. Every other trial is killed at a random instant; the
// others just after a logged event (a save begun or done, a level end, a purchase or a chest claim begun, the
// n-th of its kind), so that kills land inside and right after them. Prints the trials run, where the kills
// landed and every loss with the instant it happened; fails on any loss.
//
//   quendle_kill_trials --game PATH --work DIR [--trials N] [--seed S] [--longest-run-ms MS]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "tools/RunSaves.h"
#include "tools/StoredProfileCheck.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using quendle::tools::RunSaves;
using quendle::tools::SavedProgress;
using quendle::tools::StoredProfileCheck;

struct Options {
    fs::path game;
    fs::path work;
    int trials = 1000;
    unsigned seed = 1;
    int longestRunMs = 3000;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--game") {
            options.game = value;
        } else if (name == "--work") {
            options.work = value;
        } else if (name == "--trials") {
            options.trials = std::atoi(value.c_str());
        } else if (name == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (name == "--longest-run-ms") {
            options.longestRunMs = std::atoi(value.c_str());
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || options.game.empty() || options.work.empty() || options.trials < 1 ||
        options.longestRunMs < 1) {
        return std::nullopt;
    }
    return options;
}

constexpr std::int64_t DayMs = 24 * 60 * 60 * 1000;

// The lines after which a kill is aimed, as the game logs them.
struct Event {
    const char* name;
    std::string_view marker;
};
constexpr std::array<Event, 5> Events{{{"a save begun", "UserController: saving the profile: "},
                                       {"a save done", "UserController: the profile is saved: "},
                                       {"a level end", "Autoplay: level "},
                                       {"a purchase begun", "Autoplay: buying power-up "},
                                       {"a chest claim begun", "Autoplay: claiming a quest chest"}}};
constexpr std::string_view Bought = "Autoplay: bought power-up ";
constexpr std::string_view Claimed = "Autoplay: claimed a quest chest";

// How many lines of the log hold the marker.
int CountLines(const fs::path& log, std::string_view marker) {
    std::ifstream in(log);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        count += line.find(marker) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Waits until the log holds `count` lines with the marker; false when the deadline came first.
bool WaitForLines(const fs::path& log, std::string_view marker, int count,
                  std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        if (CountLines(log, marker) >= count) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Starts the game with its output in the log; returns its process id.
pid_t Start(const Options& options, const fs::path& data, const fs::path& log, const fs::path& settings,
            std::int64_t deviceTimeMs) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> arguments = {
        options.game.string(), "--headless",    "--autoplay",
        "--autoplay-errands",  "--levels",      "0",
        "--data-dir",          data.string(),   "--settings",
        settings.string(),     "--device-time", std::to_string(deviceTimeMs)};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, options.game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "kill trials: cannot start %s\n", options.game.c_str());
        std::exit(2);
    }
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = Parse(argc, argv);
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: quendle_kill_trials --game PATH --work DIR [--trials N] [--seed S] "
                     "[--longest-run-ms MS]\n");
        return 2;
    }
    const Options& options = *parsed;
    engine::Log::SetStderrEnabled(false);
    // Each finding shows as it happens, also when the output goes to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const fs::path data = options.work / "data";
    const fs::path log = options.work / "run.log";
    fs::remove_all(options.work);
    fs::create_directories(data);
    // The debug panel is where the errands take gold from: the levels of a run earn none.
    const fs::path settings = options.work / "settings.json";
    std::ofstream(settings) << R"({"DebugPanel": {"enabled": true}})";
    const StoredProfileCheck check(options.work / "check");
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<int> instants(0, options.longestRunMs);
    std::uniform_int_distribution<std::size_t> events(0, Events.size() - 1);
    std::uniform_int_distribution<int> nth(1, 3);
    std::uniform_int_distribution<int> after(0, 3);
    const std::int64_t firstDay = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
    std::array<int, Events.size()> killedAfter{};
    int levelEnds = 0;
    std::optional<SavedProgress> previous;

    std::optional<SavedProgress> promised;
    int insideSave = 0;
    int purchases = 0;
    int insidePurchase = 0;
    int claims = 0;
    int insideClaim = 0;
    int losses = 0;
    int damaged = 0;
    int insideWrite = 0;
    std::set<std::string> unfinishedWrites;
    for (int trial = 1; trial <= options.trials; ++trial) {
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid = Start(options, data, log, settings, firstDay + trial * DayMs);
        int instant = instants(random);
        const std::size_t event = events(random);
        // A run makes about one purchase or claim: those kills aim at the first.
        const int drawn = nth(random);
        const int count = event >= 3 ? 1 : drawn;
        const int delay = after(random);
        if (trial % 2 == 0) {
            // Waited for up to the longest run, and missed when the run never logs it that often.
            const auto deadline = started + std::chrono::milliseconds(options.longestRunMs);
            if (WaitForLines(log, Events[event].marker, count, deadline)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                ++killedAfter[event];
            }
            instant = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - started)
                                           .count());
        } else {
            std::this_thread::sleep_until(started + std::chrono::milliseconds(instant));
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("trial %d: the game ended by itself before the kill at %d ms (status %d)\n", trial,
                        instant, status);
            return 1;
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);

        levelEnds += CountLines(log, Events[2].marker);
        // An errand begun and not ended when the kill came was killed inside.
        const int bought = CountLines(log, Bought);
        const int claimed = CountLines(log, Claimed);
        purchases += bought;
        claims += claimed;
        insidePurchase += CountLines(log, Events[3].marker) > bought ? 1 : 0;
        insideClaim += CountLines(log, Events[4].marker) > claimed ? 1 : 0;
        const RunSaves saves = RunSaves::Read(log);
        if (!saves.unfinished.empty()) {
            ++insideSave;
        }
        const StoredProfileCheck::Findings found = check.Check(data);
        const std::string at =
            "trial " + std::to_string(trial) + ", killed at " + std::to_string(instant) + " ms";
        for (const std::string& file : found.halfWritten) {
            ++damaged;
            std::printf("%s: half-written file %s\n", at.c_str(), file.c_str());
        }
        // A start takes the temporary files of killed writes away before it logs a line; a run
        // killed before that has not had its chance.
        std::error_code noLog;
        const bool startRan = fs::file_size(log, noLog) > 0 && !noLog;
        std::set<std::string> left;
        for (const std::string& file : found.unfinishedWrites) {
            if (unfinishedWrites.count(file) == 0) {
                ++insideWrite;
            } else if (startRan) {
                ++damaged;
                std::printf("%s: %s, left by an earlier kill inside a write, is still there\n", at.c_str(),
                            file.c_str());
            }
            left.insert(file);
        }
        unfinishedWrites = std::move(left);
        if (saves.lastSaved) {
            promised = saves.lastSaved;
        }
        if (!found.hashValid) {
            ++losses;
            std::printf("%s: the stored profile's hash does not match its text\n", at.c_str());
        }
        const bool kept = !promised || found.loaded == *promised || saves.Unfinished(found.loaded);
        if (!kept) {
            ++losses;
            std::printf("%s%s: LOST: saved %s; the next start loads %s\n", at.c_str(),
                        saves.unfinished.empty() ? "" : " (inside a save)", promised->Text().c_str(),
                        found.loaded.Text().c_str());
        }
        if (previous && (found.loaded.save < previous->save || found.loaded.level < previous->level)) {
            ++losses;
            std::printf("%s: WENT BACK: the next start loads %s after %s\n", at.c_str(),
                        found.loaded.Text().c_str(), previous->Text().c_str());
        }
        if (!found.empty) {
            previous = found.loaded;
        }
        // From here on the next start's profile is the baseline, lost or not.
        if (!found.empty) {
            promised = found.loaded;
        }
    }
    std::printf(
        "kill trials: %d run, %d level ends played, %d power-ups bought, %d quest chests claimed; kills "
        "just after a save begun %d, a save done %d, a level end %d, a purchase begun %d, a chest claim "
        "begun %d\n",
        options.trials, levelEnds, purchases, claims, killedAfter[0], killedAfter[1], killedAfter[2],
        killedAfter[3], killedAfter[4]);
    std::printf("kill trials: %d kills inside a purchase, %d inside a chest claim\n", insidePurchase,
                insideClaim);
    std::printf(
        "kill trials: %d kills inside a save, %d inside a file write, %d losses, %d half-written files; the "
        "profile reached level %d\n",
        insideSave, insideWrite, losses, damaged, previous ? previous->level : 0);
    return losses == 0 && damaged == 0 ? 0 : 1;
}
