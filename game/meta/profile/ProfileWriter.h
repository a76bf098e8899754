#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {
class Preferences;
}

namespace quendle {

// Writes the profile's saves to disk on a thread of its own, so that no save's synced writes
// block the main thread. Saves are written in the order they were made; one handed over while an
// older one still waits replaces it (each save is the whole profile), keeping the older one's
// request to flush the preferences too. Flush waits until every save handed over is on disk.
class ProfileWriter final {
public:
    struct Save {
        std::int64_t sequence = 0;
        std::string text;
        // The save's line for the log: what it keeps.
        std::string progress;
        // Whether the preferences store must be written as well.
        bool forced = false;
        std::filesystem::path mirror;
        // The store the save's values were set in; it outlives the writer.
        engine::Preferences* preferences = nullptr;
    };
    // Does one save's disk work, on the writer's thread.
    using Disk = std::function<void(const Save&)>;

    explicit ProfileWriter(Disk disk);
    // Writes what is still waiting first.
    ~ProfileWriter();
    ProfileWriter(const ProfileWriter&) = delete;
    ProfileWriter& operator=(const ProfileWriter&) = delete;

    void Hand(Save save);
    void Flush();
    // The sequence of the latest save on disk; 0 before the first.
    std::int64_t Written() const;

private:
    void Run();

    Disk _disk;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Save> _waiting;
    bool _writing = false;
    bool _stopping = false;
    std::int64_t _written = 0;
    std::thread _thread;
};

}  // namespace quendle
